#pragma once

#include "SearchSystem.h"

#include <optional>
#include <string>

namespace gamesearch {

// For a copy in a Steam library's steamapps/common, the folder `name`
// (UTF-8) in the My Documents of the Proton prefix Steam made for it: the
// library's manifest whose installdir is the copy's folder names the game,
// and its prefix is steamapps/compatdata/APPID/pfx. Nothing when the copy
// lies elsewhere, no manifest names it, or the prefix is not there yet.
std::optional<std::string> protonSaveFolder(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system = {});

// The folder `name` (UTF-8) in the My Documents of the Wine prefix a
// launcher runs a game in, whether the prefix is Wine's own, holding
// drive_c, or Proton's, holding it in pfx; on Windows the user's own
// Documents. Nothing when the folder is no such prefix, or it has not been
// made yet.
std::optional<std::string> prefixSaveFolder(const std::string& prefix, const std::string& name,
                                            const SearchSystem& system = {});

// Where the game in that folder keeps the saved games of `name`: in the
// Windows user's own Documents where the system has one; else in the
// Documents of the Wine prefix that holds the game's folder, with Wine's
// link to the home's Documents followed, as a player finds it in a file
// manager; else in its Proton prefix. Nothing when none can be told. Makes
// nothing.
std::optional<std::string> saveFolderOfCopy(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system = {});

} // namespace gamesearch
