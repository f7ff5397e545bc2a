#include "ExecutablePath.h"

#include <windows.h>

namespace platform {

std::string executablePath()
{
    // A path that fills the buffer may have been cut: try again with more room.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace platform
