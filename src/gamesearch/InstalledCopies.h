#pragma once

#include "CopySearch.h"
#include "GameCopy.h"
#include "SearchResult.h"

#include <atomic>
#include <vector>

namespace gamesearch {

// Every copy of the game installed where this system's stores and
// installers put games, in the order they are searched, each listed once
// and handed to `found` as soon as it is found. Looks at `stop` between
// folders and answers what it found so far once it is set. The save
// folders are named in the player's `words`.
SearchResult findInstalledCopies(const rules::Words& words, const std::atomic<bool>& stop, const CopyFound& found);

} // namespace gamesearch
