/*
 * Limits the process's default library search to the system folder, through a call looked up at
 * run time; where it is absent, nothing changes.
 */
#include "LibrarySearch.h"

#include "SystemFunction.h"

namespace platform {

void searchLibrariesInSystemFolderOnly()
{
    using DefaultDirectoriesCall = BOOL(WINAPI*)(DWORD);
    if (const auto setDefaultDirectories =
            systemFunction<DefaultDirectoriesCall>(L"kernel32.dll", "SetDefaultDllDirectories"))
        setDefaultDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace platform
