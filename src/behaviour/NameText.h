#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names and version lines travel as the system's single-byte bytes, the
// game's character set; the windows show UTF-8.

// The bytes for the text, or nothing when a character has no byte.
std::optional<std::string> nameBytes(std::string_view utf8);

// The text the bytes stand for.
std::string nameText(std::string_view bytes);
