#pragma once

#include <string>

// Whether the folder holds a file named FileManager.dll in any letter case.
// Asks the system about the exact name first, so a start in the game's
// folder costs one look.
bool folderHoldsLibrary(const std::string& folder);
