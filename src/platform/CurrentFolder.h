#pragma once

#include <string>

namespace platform {

// The process's current folder, against which every bare file name resolves.
bool setCurrentFolder(const std::string& folder);
std::string currentFolder();

} // namespace platform
