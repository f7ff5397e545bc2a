#pragma once

#include <string>

namespace platform {

// Where the program's translations are, for the executable at `executable`:
// a program run from its build tree finds the catalogues built beside it,
// in locale/ of the tree's top folder, the one that holds CMakeCache.txt;
// any other, such as an installed one, those in `installed`.
std::string catalogueFolder(const std::string& executable, const std::string& installed);

} // namespace platform
