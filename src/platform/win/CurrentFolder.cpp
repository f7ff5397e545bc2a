#include "CurrentFolder.h"

#include <windows.h>

namespace platform {

bool setCurrentFolder(const std::string& folder)
{
    return ::SetCurrentDirectoryA(folder.c_str()) != 0;
}

std::string currentFolder()
{
    // The first call tells the room the path needs, its zero included; the
    // folder may change in between, so the second answer is checked again.
    std::string path(::GetCurrentDirectoryA(0, nullptr), '\0');
    while (!path.empty()) {
        const DWORD length = ::GetCurrentDirectoryA(static_cast<DWORD>(path.size()), path.data());
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.assign(length, '\0');
    }
    return path;
}

} // namespace platform
