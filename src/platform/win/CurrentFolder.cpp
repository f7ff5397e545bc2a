#include "CurrentFolder.h"

#include "Utf16.h"

#include <windows.h>

namespace platform {

bool setCurrentFolder(const std::string& folder)
{
    return !folder.empty() && ::SetCurrentDirectoryW(wideFromUtf8(folder).c_str()) != 0;
}

std::string currentFolder()
{
    // The first call tells the room the path needs, its zero included; the
    // folder may change in between, so the second answer is checked again.
    std::wstring path(::GetCurrentDirectoryW(0, nullptr), L'\0');
    while (!path.empty()) {
        const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return utf8From(path);
        }
        path.assign(length, L'\0');
    }
    return {};
}

} // namespace platform
