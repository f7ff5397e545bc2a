#include "CurrentFolder.h"

#include <memory>
#include <unistd.h>

namespace platform {

bool setCurrentFolder(const std::string& folder)
{
    return ::chdir(folder.c_str()) == 0;
}

std::string currentFolder()
{
    std::unique_ptr<char, decltype(&::free)> path(::getcwd(nullptr, 0), &::free);
    return path ? std::string(path.get()) : std::string();
}

} // namespace platform
