#pragma once

#include <string>

namespace platform {

// The process's current folder, against which every bare file name resolves.
// Paths are UTF-8 on Windows, through its wide calls, so that a folder whose
// name lies outside the ANSI code page can be entered and named; on Linux
// they are the bytes as they are.
bool setCurrentFolder(const std::string& folder);
std::string currentFolder();

} // namespace platform
