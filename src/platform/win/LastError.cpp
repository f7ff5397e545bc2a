/*
 * Hands on the calling thread's last Windows error code as a plain integer.
 */
#include "LastError.h"

#include <windows.h>

namespace platform {

std::uint32_t lastError()
{
    return ::GetLastError();
}

} // namespace platform
