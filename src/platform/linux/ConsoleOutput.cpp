#include "ConsoleOutput.h"

#include "Placed.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

bool printToConsole(const rules::Words& words, const std::string& text)
{
    // A write to a full disk may fail only when the buffer is flushed.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return true;
    const std::string reason = errno != 0 ? std::strerror(errno) : words.text("the output was closed");
    std::fputs(
        (rules::placed(words.text("bunkwick: could not write to standard output: %1$s"), {reason}) + "\n").c_str(),
        stderr);
    return false;
}

} // namespace platform
