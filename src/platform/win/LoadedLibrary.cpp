#include "LoadedLibrary.h"

namespace platform {

// On Windows the game is seen by its window titles, which every program of
// the desktop can read, and Windows itself refuses to write a library that a
// running program has loaded. Looking into other processes' modules would
// need rights over each of them that an ordinary user lacks for many, so
// this answers that no loading was seen and leaves the check to the titles.
bool loadedByAnotherProcess(const std::string&)
{
    return false;
}

} // namespace platform
