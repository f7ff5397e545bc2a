#pragma once

#include "FileSearch.h"

#include <string>

namespace platform {

// Visits every entry of the folder in the order the file system keeps them,
// with the attribute bits the game's platform would give it. False when the
// folder cannot be read. Fits rules::DirectoryWalk. Where the system lists
// each entry's kind with its name, the entries come without their details
// (FindRecord::detailed), which readEntryDetails fills in. Where the system
// can say about how many entries the folder holds, the hint is told first.
bool walkDirectory(const std::string& folder, const rules::EntryVisit& visit, const rules::EntryCountHint& hint = {});

// Fills in the size, the time and the read-only bit of the entry of that
// folder. An entry that has gone since keeps none, but counts as asked.
// Fits rules::EntryDetails.
void readEntryDetails(const std::string& folder, rules::FindRecord& entry);

} // namespace platform
