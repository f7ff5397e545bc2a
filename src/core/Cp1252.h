#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// Windows-1252, one byte a character, the character set of this build's own
// version calls and window titles, and of a game's field where the system's
// code page is 1252 (see GameCodePage.h). The five bytes that code page leaves
// unassigned map to the control characters of the same number, so every
// byte string decodes and encodes back unchanged.

std::u32string decodeCp1252(std::string_view bytes);

// Text from UTF-8, as the platform hands a window title to a program that
// reads it in Windows-1252: characters without a byte become '?'.
std::string cp1252FromUtf8(std::string_view utf8);

// Text from UTF-8 as a program that keeps text in Windows-1252 takes it:
// nothing when a character has no byte (no '?' and no look-alike) or the
// text is no sound UTF-8.
std::optional<std::string> encodeCp1252(std::string_view utf8);

// Text from UTF-16, one byte for each 16-bit unit so that lengths counted in
// units stay true: units without a byte, surrogates among them, become '?'.
std::string cp1252FromUtf16(std::u16string_view utf16);

} // namespace rules
