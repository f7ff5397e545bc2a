#pragma once

#include "SearchSystem.h"

#include <optional>
#include <string>

namespace gamesearch {

// The folder `name` (UTF-8) in the My Documents of the Wine prefix a
// launcher runs a game in, whether the prefix is Wine's own, holding
// drive_c, or Proton's, holding it in pfx. Nothing when the folder is no
// such prefix, or it has not been made yet.
std::optional<std::string> prefixSaveFolder(const std::string& prefix, const std::string& name,
                                            const SearchSystem& system);

} // namespace gamesearch
