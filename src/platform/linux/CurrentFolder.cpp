#include "CurrentFolder.h"

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The current folder as it was entered, links and all, as a shell keeps it
// in PWD: a Steam library reached through a link to another disk finds its
// own steamapps, and the game's Proton prefix there, only by that path.
std::string& enteredFolder()
{
    static std::string folder = [] {
        const char* shells = std::getenv("PWD");
        return std::string(shells ? shells : "");
    }();
    return folder;
}

bool plainAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/' && path.find("/./") == std::string::npos
           && path.find("/../") == std::string::npos && !path.ends_with("/.") && !path.ends_with("/..");
}

} // namespace

bool setCurrentFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0)
        return false;
    enteredFolder() = plainAbsolute(folder) ? folder : std::string();
    return true;
}

std::string currentFolder()
{
    const std::string& entered = enteredFolder();
    struct stat here {};
    struct stat there {};
    if (plainAbsolute(entered) && ::stat(".", &here) == 0 && ::stat(entered.c_str(), &there) == 0
        && here.st_dev == there.st_dev && here.st_ino == there.st_ino)
        return entered;
    std::unique_ptr<char, decltype(&::free)> path(::getcwd(nullptr, 0), &::free);
    return path ? std::string(path.get()) : std::string();
}

} // namespace platform
