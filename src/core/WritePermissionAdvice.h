#pragma once

#include "Words.h"

#include <optional>
#include <string>

namespace rules {

// What is known of a file whose Linux permissions do not let the program
// write it, whether the program runs on Linux itself or under Wine, which
// knows less. Each part is nothing where it could not be learned.
struct WritePermissionFacts {
    std::string name; // as the program names the file to the user
    std::optional<std::string> path; // the file's Linux path
    std::optional<std::string> user; // the Linux user the program runs as
    std::optional<bool> ownedByUser;
    std::optional<std::string> owner; // the owner's login name, when not the user's
    bool underWine = false;
};

// Why the file may not be written, as far as it is known, and how it becomes
// writable: whose it is first, with its path, then what to do about it.
std::string writePermissionAdvice(const Words& words, const WritePermissionFacts& facts);

} // namespace rules
