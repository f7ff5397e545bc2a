#pragma once

#include <string>
#include <vector>

namespace platform {

// The titles of every top-level window of the desktop, shown or not, in
// Windows-1252 and at most 143 bytes each. Empty when no desktop can be
// reached.
std::vector<std::string> topLevelWindowTitles();

} // namespace platform
