#pragma once

#include "GameCopy.h"
#include "SearchSystem.h"

#include <optional>
#include <string>

namespace gamesearch {

// The copy whose library lies in the folder: an ordinary file (links
// followed) long enough to hold the save folder's field; nothing otherwise.
// Its saved games land in the `prefix` a launcher runs it in, when one is
// given and made, else where the folder itself tells.
std::optional<GameCopy> copyAt(const std::string& folder, const SearchSystem& system, const std::string& prefix = {});

} // namespace gamesearch
