#pragma once

#include "FindRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// Is given each entry of a folder as its own, so that it can keep the entry
// without copying it.
using EntryVisit = std::function<void(FindRecord&& entry)>;

// Told before the first entry, where the system can say, about how many
// entries the folder holds, so that a list can make room for all of them at
// once rather than grow step by step. A guess, never a limit.
using EntryCountHint = std::function<void(std::size_t entries)>;

// Visits every entry of a folder in the order the file system keeps them;
// false when the folder cannot be read. The hint may be empty. The platform
// layer gives the real one, tests give their own.
using DirectoryWalk =
    std::function<bool(const std::string& folder, const EntryVisit& visit, const EntryCountHint& hint)>;

// Fills in the size, time and read-only bit of an entry of `folder` that a
// walk left without them. The platform layer gives the real one.
using EntryDetails = std::function<void(const std::string& folder, FindRecord& entry)>;

// A pattern split at its last separator ('/' or '\\'): the folder it
// searches, the current one when it names none, and what names must match.
struct PatternParts {
    std::string folder;
    std::string_view names;
};
PatternParts splitPattern(std::string_view pattern);

// Whether a file with these attributes is found by a search with this mask:
// hidden, system, volume-label and directory entries only when the mask asks
// for them; read-only and archive files always.
bool passesAttributeMask(std::uint32_t attributes, std::uint32_t mask);

// The files that one pattern finds, in walk order, in the folder the
// pattern names (see splitPattern).
std::vector<FindRecord> findFiles(std::string_view pattern, std::uint32_t mask, const DirectoryWalk& walk);

} // namespace rules
