#include "ConsoleOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

bool printToConsole(const std::string& text)
{
    // A write to a full disk may fail only when the buffer is flushed.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return true;
    const std::string reason = errno != 0 ? std::strerror(errno) : "the output was closed";
    std::fputs(("bunkwick: could not write to standard output: " + reason + "\n").c_str(), stderr);
    return false;
}

} // namespace platform
