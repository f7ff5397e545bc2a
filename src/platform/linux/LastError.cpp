/*
 * Keeps one error number per thread, zero until set, so threads never overwrite each other's.
 */
#include "LastError.h"

#include "SetLastError.h"

namespace platform {
namespace {

thread_local std::uint32_t lastErrorOfThread = 0;

} // namespace

std::uint32_t lastError()
{
    return lastErrorOfThread;
}

void setLastError(std::uint32_t error)
{
    lastErrorOfThread = error;
}

} // namespace platform
