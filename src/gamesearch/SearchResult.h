#pragma once

#include "GameCopy.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gamesearch {

// What a search found, in the order found, and the places it left partly
// unsearched because they held more folders than it enters in one place.
struct SearchResult {
    std::vector<GameCopy> copies;
    std::vector<std::string> cutShort;
    // The number of folders entered in one place before it is cut short.
    std::size_t folderLimit = 0;
};

} // namespace gamesearch
