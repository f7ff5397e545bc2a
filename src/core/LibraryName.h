#pragma once

#include <string_view>

namespace rules {

// The game's library, which holds the save folder's name.
inline constexpr std::string_view LibraryName = "FileManager.dll";

// Whether a file's name is the library's in any letter case, as Windows
// finds it.
bool isLibraryName(std::string_view name);

} // namespace rules
