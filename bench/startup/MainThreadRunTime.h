#pragma once

#include <cstdint>
#include <optional>
#include <sys/types.h>

// How long the process's main thread has run on a processor so far, in
// nanoseconds, as the scheduler counts it; nothing once the process is gone.
std::optional<std::uint64_t> mainThreadRunTime(pid_t pid);
