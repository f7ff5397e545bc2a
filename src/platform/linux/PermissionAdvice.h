#pragma once

#include "Words.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// What `user` can do about the file `name` (relative to the current folder,
// or a whole path) whose permissions do not let them write it: whose it is,
// where it lies, and how it becomes writable. The owner is unknown when the
// file could not be examined. In the player's `words`.
std::string permissionAdvice(const rules::Words& words, const std::string& name, std::optional<uid_t> owner, uid_t user);

} // namespace platform
