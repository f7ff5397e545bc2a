/*
 * Ends the process without running destructors or exit handlers, once C's output streams are
 * flushed.
 */
#include "ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void endProcessAtOnce(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform
