#pragma once

#include <optional>
#include <string>

namespace platform {

// The full path of the folder `name` (UTF-8) below the My Documents folder
// of the Windows user that runs the game kept in `gameFolder`: on Windows
// the user's own Documents folder; on Linux the Documents folder of the Wine
// prefix that holds the game's folder, Wine's link to the home's Documents
// followed. Nothing when that cannot be told from here. Makes nothing.
std::optional<std::string> saveFolderPath(const std::string& gameFolder, const std::string& name);

} // namespace platform
