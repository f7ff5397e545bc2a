#pragma once

#include <string>
#include <string_view>

namespace platform {

// A UTF-8 path as Windows' file calls take it, whatever its length. The
// ordinary form stops at MAX_PATH characters (a folder at 12 fewer), so a
// path that comes near is made whole, against the current folder, and given
// in the \\?\ form, which the calls take up to 32,767 characters; a shorter
// one keeps the ordinary form and its rules.
std::wstring widePath(std::string_view utf8);

} // namespace platform
