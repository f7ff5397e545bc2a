/*
 * Reads the first number of the main thread's schedstat entry under /proc; a failed open or read
 * gives nothing.
 */
#include "MainThreadRunTime.h"

#include <fstream>
#include <string>

std::optional<std::uint64_t> mainThreadRunTime(pid_t pid)
{
    const std::string id = std::to_string(pid);
    std::ifstream schedstat("/proc/" + id + "/task/" + id + "/schedstat");
    std::uint64_t nanoseconds = 0;
    if (!(schedstat >> nanoseconds))
        return std::nullopt;
    return nanoseconds;
}
