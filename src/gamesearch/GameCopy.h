#pragma once

#include "GameSource.h"

#include <optional>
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
    // The first place in the search's order that held it.
    GameSource source = GameSource::Browse;
    // The folder its saved games land in, as the system writes paths; nothing
    // when that cannot be told.
    std::optional<std::string> savePlace = std::nullopt;

    friend bool operator==(const GameCopy&, const GameCopy&) = default;
};

} // namespace gamesearch
