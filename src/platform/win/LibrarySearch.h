#pragma once

namespace platform {

// Keeps every later library load, the program's own and those the system's
// libraries make on its behalf, to the system folder: never the program's
// own folder, where anything downloaded beside it may lie, nor the current
// folder, which is the game's. Where Windows lacks the call (Windows 7
// without the update that brought it), the loads the program makes itself
// still name whole paths.
void searchLibrariesInSystemFolderOnly();

} // namespace platform
