#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The system's single-byte character set, in which the game stores names:
// Windows' ANSI code page there, Windows-1252 elsewhere.

// The bytes for UTF-8 text, one a character; nothing when a character has
// no byte in that set or the text is no sound UTF-8.
std::optional<std::string> toSystemCharacterSet(std::string_view utf8);

// The text those bytes stand for, as UTF-8.
std::string fromSystemCharacterSet(std::string_view bytes);

} // namespace platform
