#pragma once

#include "HeldFile.h"

#include <optional>
#include <string>
#include <windows.h>

namespace platform {

// Why the file `name` cannot be opened for writing, asked before trying:
// its read-only attribute, where it is set. In the player's `words`, as is
// the answer below.
std::optional<HoldResult> readOnlyRefusal(const rules::Words& words, const std::string& name);

// Why the file `name` could not be opened for writing, from the open's
// error, and what the user can do.
HoldResult notOpened(const rules::Words& words, DWORD error, const std::string& name);

} // namespace platform
