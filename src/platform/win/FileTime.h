#pragma once

#include <cstdint>
#include <windows.h>

namespace platform {

// A file time (100 ns steps since 1601) as seconds since 1970.
inline std::int64_t secondsSince1970(const FILETIME& time)
{
    constexpr std::int64_t stepsFrom1601To1970 = 116444736000000000;
    const auto steps = static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32)
                                                 | time.dwLowDateTime);
    return (steps - stepsFrom1601To1970) / 10000000;
}

} // namespace platform
