#pragma once

#include "FileSearch.h"

#include <optional>
#include <string>

namespace rules {

// The My Documents folder that Windows programs see under Wine, for a
// program whose folder lies inside a Wine prefix. The prefix is the nearest
// folder above `folder` (an absolute path, '/' between names) that holds a
// folder drive_c and a file system.reg; its user is the one folder in
// drive_c/users other than Public (Wine's is named after the login, Proton's
// steamuser). The answer is that user's drive_c/users/USER/Documents, links
// not followed; nothing when no folder above is a prefix or the prefix has
// no single such user. Reads only the folders above and drive_c/users.
std::optional<std::string> winePrefixDocuments(const std::string& folder, const DirectoryWalk& walk);

} // namespace rules
