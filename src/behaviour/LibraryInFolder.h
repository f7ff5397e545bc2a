#pragma once

#include <string>
#include <string_view>

// Whether the folder holds a file named FileManager.dll in any letter case.
// Asks the system about the exact name first, so a start in the game's
// folder costs one look.
bool folderHoldsLibrary(const std::string& folder);

// The path of a name in the folder, which may end in a separator (a drive's
// root does); the bare name for an empty folder.
std::string pathInFolder(const std::string& folder, std::string_view name);
