#pragma once

#include <string>

namespace gamesearch {

// One installed copy of the game: the folder that holds its library, and
// where its saved games go now, as the chooser shows them.
struct GameCopy {
    // The game's folder, UTF-8, written as the system writes paths.
    std::string folder;
    // The save folder its library names now, below My Documents, for
    // instance "My Documents\GWX".
    std::string saveFolder;

    friend bool operator==(const GameCopy&, const GameCopy&) = default;
};

} // namespace gamesearch
