#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// What `user` can do about a file whose permissions do not let them write
// it: who owns it, and how it becomes writable. The owner is unknown when
// the file could not be examined.
std::string permissionAdvice(std::optional<uid_t> owner, uid_t user);

// The user's login name; a number that has none is named as such.
std::string userName(uid_t user);

} // namespace platform
