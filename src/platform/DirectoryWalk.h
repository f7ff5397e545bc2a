#pragma once

#include "FileSearch.h"

#include <functional>
#include <string>

namespace platform {

// Visits every entry of the folder in the order the file system keeps them,
// with the attribute bits the game's platform would give it. False when the
// folder cannot be read. Fits rules::DirectoryWalk.
bool walkDirectory(const std::string& folder, const std::function<void(const rules::FindRecord&)>& visit);

} // namespace platform
