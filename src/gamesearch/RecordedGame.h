#pragma once

#include <string>

namespace gamesearch {

// A game's folder as a launcher's own records name it, with what they name
// of how it runs: the launcher's name for the game, and the Wine prefix it
// runs in, each empty when the records give none.
struct RecordedGame {
    std::string folder;
    std::string appName;
    std::string prefix;

    friend bool operator==(const RecordedGame&, const RecordedGame&) = default;
};

} // namespace gamesearch
