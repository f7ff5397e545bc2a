#pragma once

#include <cstdint>

namespace platform {

// Leaves the number that lastError() gives this thread.
void setLastError(std::uint32_t error);

} // namespace platform
