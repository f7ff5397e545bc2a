/*
 * Finds the game's library by one direct look, then by a walk over the folder's entries.
 */
#include "LibraryInFolder.h"

#include "DirectoryWalk.h"
#include "LibraryName.h"
#include "PathOnDisk.h"

bool folderHoldsLibrary(const std::string& folder)
{
    if (platform::pathKind(pathInFolder(folder, rules::LibraryName)) == rules::PathKind::File)
        return true;
    bool found = false;
    platform::walkDirectory(folder, [&found](rules::FindRecord&& entry) {
        // Once true, found stays true; a directory of that name does not count.
        found = found || ((entry.attributes & rules::Directory) == 0 && rules::isLibraryName(entry.name));
    });
    return found;
}

std::string pathInFolder(const std::string& folder, std::string_view name)
{
    // Testing for empty first matters, as back() needs at least one character.
    if (folder.empty() || platform::PathSeparators.find(folder.back()) != std::string::npos)
        return folder + std::string(name);
    return folder + platform::PathSeparators.front() + std::string(name);
}
