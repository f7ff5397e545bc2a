#include "ExecutablePath.h"

#include <unistd.h>
#include <vector>

namespace platform {

std::string executablePath()
{
    // The link names the file the program was started from, wherever it lies.
    std::vector<char> path(256);
    while (true) {
        const ssize_t got = ::readlink("/proc/self/exe", path.data(), path.size());
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < path.size())
            return std::string(path.data(), static_cast<std::size_t>(got));
        path.resize(path.size() * 2);
    }
}

} // namespace platform
