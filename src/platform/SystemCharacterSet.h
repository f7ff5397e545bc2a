#pragma once

#include <string>
#include <string_view>

namespace platform {

// The character set of the text the version calls give: UTF-8 on Windows,
// where they are asked in UTF-16 so that no character is lost to the ANSI
// code page; Windows-1252 elsewhere, as this build's own version calls
// convert to it. The game's name field has a code page of its own
// (GameCodePage.h).

// The text those bytes stand for, as UTF-8.
std::string fromSystemCharacterSet(std::string_view bytes);

} // namespace platform
