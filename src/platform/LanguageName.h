#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The desktop's name for a Windows language identifier, in the desktop's
// own language and the character set of SystemCharacterSet.h, cut to fit a
// buffer of `bufferSize` bytes with its terminating zero (VerLanguageName),
// never inside a character. Empty for an identifier the platform does not
// know.
std::string languageName(std::uint32_t language, std::size_t bufferSize);

} // namespace platform
