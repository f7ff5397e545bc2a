#pragma once

#include "FindRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// Visits every entry of a folder in the order the file system keeps them;
// false when the folder cannot be read. The platform layer gives the real
// one, tests give their own.
using DirectoryWalk =
    std::function<bool(const std::string& folder, const std::function<void(const FindRecord&)>& visit)>;

// Whether a file with these attributes is found by a search with this mask:
// hidden, system, volume-label and directory entries only when the mask asks
// for them; read-only and archive files always.
bool passesAttributeMask(std::uint32_t attributes, std::uint32_t mask);

// The files that one pattern finds, in walk order. A pattern may name a
// folder before its last separator ('/' or '\'); without one it searches
// the current folder.
std::vector<FindRecord> findFiles(std::string_view pattern, std::uint32_t mask, const DirectoryWalk& walk);

} // namespace rules
