#pragma once

#include "GameCopy.h"

#include <atomic>
#include <vector>

namespace gamesearch {

// Every copy of the game installed where this system's stores and
// installers put games, in the order they are searched, each listed once.
// Looks at `stop` between folders and answers what it found so far once
// it is set.
std::vector<GameCopy> findInstalledCopies(const std::atomic<bool>& stop);

} // namespace gamesearch
