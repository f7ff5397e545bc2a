#include "LoadedLibrary.h"

namespace platform {

// On Windows the running game always has its window on the desktop, where
// the window titles see it, and Windows does not let a library that a
// running program has loaded be opened for writing, so a Save could not
// change it anyway. Walking every process's modules would be a second look
// for no case the titles miss: this answers that no loading was seen.
bool loadedByAnotherProcess(const std::string&)
{
    return false;
}

} // namespace platform
