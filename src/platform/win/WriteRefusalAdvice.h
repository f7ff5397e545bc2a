#pragma once

#include "Words.h"

#include <optional>
#include <string>

namespace platform {

// Why the system would not let this program open a file for writing, and
// what was found out about the file, for advice in the terms of the system
// the program runs on: Windows', or Linux's under Wine.
struct WriteRefusal {
    enum class Kind { ReadOnly, AccessDenied };
    Kind kind = Kind::AccessDenied;
    std::string name; // as the program names it to the user
    bool underWine = false;
    // Under Wine only: the file's Linux path, the Linux user the program
    // runs as, and whether that user owns the file; each nothing when Wine
    // would not tell.
    std::optional<std::string> linuxPath;
    std::optional<std::string> linuxUser;
    std::optional<bool> ownedByUser;
};

// The refusal of the file `name` (relative to the current folder), with
// what the system tells of it.
WriteRefusal examineWriteRefusal(WriteRefusal::Kind kind, const std::string& name);

// What must change, said of the file itself: an in-place write needs the
// right to the file and nothing of its folder. In the player's `words`.
std::string adviceFor(const rules::Words& words, const WriteRefusal& refusal);

} // namespace platform
