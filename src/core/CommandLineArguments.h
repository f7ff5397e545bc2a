#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rules {

// The arguments after the program's name in a Windows command line, split
// as Windows programs split it: the name ends at the first blank, or at its
// closing quote when it begins with one; arguments are parted by spaces and
// tabs outside quotes; 2n backslashes before a quote give n backslashes and
// the quote opens or closes a quoted part, 2n+1 give n backslashes and a
// literal quote; backslashes before anything else stay as they are; inside
// a quoted part, two quotes give one literal quote and end the part. The
// line may be UTF-8: every character that splits it is ASCII.
std::vector<std::string> commandLineArguments(std::string_view commandLine);

} // namespace rules
