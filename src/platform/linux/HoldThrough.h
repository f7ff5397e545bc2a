#pragma once

#include "HeldFile.h"
#include "SystemCalls.h"

#include <string>

namespace platform {

// holdFile making its file-system calls, and those of the held file, through
// `system`, so that each of them can be made to fail, or to end the process,
// where it stands. `system` must outlive the held file.
HoldResult holdFile(const rules::Words& words, const std::string& name, SystemCalls& system);
Hold holdingThrough(SystemCalls& system);

} // namespace platform
