#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What one of Lutris' game files (YAML) says of where its game lies: the
// program it starts and the Wine prefix it runs it in, each empty when the
// file names none.
struct LutrisGame {
    std::string exe;
    std::string prefix;
};

// The game a Lutris game file describes, read from its text; nothing when
// the text is no YAML map or names neither. Never throws, whatever the text.
std::optional<LutrisGame> readLutrisGame(std::string_view text);

} // namespace platform
