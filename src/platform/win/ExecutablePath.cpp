#include "ExecutablePath.h"

#include "Utf16.h"

#include <windows.h>

namespace platform {

std::string executablePath()
{
    // Asked in UTF-16, as a folder of any name can hold the program. A path
    // that fills the buffer may have been cut: try again with more room.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return utf8From(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace platform
