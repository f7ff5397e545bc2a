#pragma once

#include "SearchPlace.h"

#include <vector>

namespace gamesearch {

// Where the stores and installers of every system put games, in the order
// they are searched: a copy reached from two places takes the first one's
// source. A place whose base this system does not have is passed over.
const std::vector<SearchPlace>& placeTable();

// Where Wine's installers put programs inside a prefix's drive C:.
inline constexpr const char* PrefixProgramFolders[] = {"Program Files (x86)", "Program Files", "GOG Games", "Games"};

// Where Heroic makes a prefix named after a game's folder when the game's
// settings name none, below the home.
inline constexpr const char* HeroicPrefixFolders[] = {"Games/Heroic/Prefixes/default", "Games/Heroic/Prefixes"};

} // namespace gamesearch
