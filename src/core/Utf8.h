#pragma once

#include <string>
#include <string_view>

namespace rules {

// Code points from UTF-8. Each byte that does not begin a sound sequence
// gives U+FFFD, so decoding always moves on.
std::u32string decodeUtf8(std::string_view utf8);

// UTF-8 for code points.
std::string encodeUtf8(std::u32string_view text);

} // namespace rules
