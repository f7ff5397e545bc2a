#pragma once

#include <string>

namespace platform {

// Whether another process has the library at `path` loaded, as a program
// that runs its code does: the game has its own FileManager.dll loaded while
// it runs, whether or not any window of it can be seen. A process that merely
// has the file open, to read or copy it, has not loaded it. False when the
// library is missing.
bool loadedByAnotherProcess(const std::string& path);

} // namespace platform
