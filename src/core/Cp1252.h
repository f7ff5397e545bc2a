#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The game stores names in Windows-1252, one byte a character. The five
// bytes that code page leaves unassigned map to the control characters of
// the same number, so every byte string decodes and encodes back unchanged.

std::u32string decodeCp1252(std::string_view bytes);

// The bytes for the text, or nothing when a character has no byte.
std::optional<std::string> encodeCp1252(std::u32string_view text);

// Text from UTF-8, as the platform hands a window title to a program that
// reads it in Windows-1252: characters without a byte become '?'.
std::string cp1252FromUtf8(std::string_view utf8);

// Text from UTF-16, one byte for each 16-bit unit so that lengths counted in
// units stay true: units without a byte, surrogates among them, become '?'.
std::string cp1252FromUtf16(std::u16string_view utf16);

} // namespace rules
