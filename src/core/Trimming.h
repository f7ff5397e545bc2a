#pragma once

#include <string>
#include <string_view>

namespace rules {

// Characters of code 0x20 or less count as blank: spaces, zero bytes and
// control characters alike, as the game pads its fields with zero bytes.
constexpr bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string trimRight(std::string_view text);
std::string trim(std::string_view text);

// Only a to z change; bytes of the upper half stay as they are.
std::string upperAscii(std::string_view text);

} // namespace rules
