#include "BaseFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// Every other user's home; the system's own accounts, whose "homes" are
// folders such as / or /var/lib/..., have numbers below the first user's
// and are left out, root's kept, and so is a folder that holds this
// user's own home.
std::vector<std::string> otherUsersHomes(const std::string& home)
{
    constexpr uid_t firstUser = 1000;
    std::vector<std::string> homes;
    ::setpwent();
    while (const passwd* user = ::getpwent()) {
        const std::string folder = user->pw_dir ? user->pw_dir : "";
        if ((user->pw_uid == 0 || user->pw_uid >= firstUser) && user->pw_uid != ::getuid() && folder.size() > 1
            && folder != home && home.rfind(folder + '/', 0) != 0)
            homes.push_back(folder);
    }
    ::endpwent();
    return homes;
}

// A folder the environment names by XDG's rules, or its default below the
// home.
std::string xdgFolder(const Environment& environment, const char* variable, const std::string& fallback)
{
    const std::optional<std::string> folder = environment(variable);
    return folder && !folder->empty() && folder->front() == '/' ? *folder : fallback;
}

} // namespace

std::optional<std::string> environmentVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

BaseFolders baseFolders(const Environment& environment)
{
    BaseFolders folders;
    const std::optional<std::string> winePrefix = environment("WINEPREFIX");
    if (winePrefix && !winePrefix->empty())
        folders.winePrefix = *winePrefix;
    const std::optional<std::string> home = environment("HOME");
    if (!home || home->empty() || home->front() != '/')
        return folders;
    folders.home = *home;
    folders.dataHome = xdgFolder(environment, "XDG_DATA_HOME", *home + "/.local/share");
    folders.configHome = xdgFolder(environment, "XDG_CONFIG_HOME", *home + "/.config");
    folders.otherHomes = otherUsersHomes(*home);
    return folders;
}

} // namespace platform
