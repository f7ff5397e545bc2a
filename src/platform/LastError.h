#pragma once

#include <cstdint>

namespace platform {

// The number the last failing call of this layer left for this thread, as
// Windows' GetLastError gives it; calls that succeed leave it alone.
std::uint32_t lastError();

// The Windows numbers this layer leaves, so that messages carry the number
// a Windows user would see.
namespace errors {
inline constexpr std::uint32_t FileNotFound = 2;
inline constexpr std::uint32_t ReadFault = 30;
inline constexpr std::uint32_t BadExeFormat = 193;
inline constexpr std::uint32_t ResourceDataNotFound = 1812;
inline constexpr std::uint32_t ResourceTypeNotFound = 1813;
} // namespace errors

} // namespace platform
