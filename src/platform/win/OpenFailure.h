#pragma once

#include "HeldFile.h"

#include <optional>
#include <string>
#include <windows.h>

namespace platform {

// Why the file `name` cannot be opened for writing, asked before trying:
// its read-only attribute, where it is set.
std::optional<HoldResult> readOnlyRefusal(const std::string& name);

// Why the file `name` could not be opened for writing, from the open's
// error, and what the user can do.
HoldResult notOpened(DWORD error, const std::string& name);

} // namespace platform
