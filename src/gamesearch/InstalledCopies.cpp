/*
 * Searches the base folders built from the environment with one CopySearch, whose SearchSystem
 * carries the player's words.
 */
#include "InstalledCopies.h"

#include "CopySearch.h"
#include "BaseFolders.h"

namespace gamesearch {

SearchResult findInstalledCopies(const rules::Words& words, const std::atomic<bool>& stop, const CopyFound& found)
{
    SearchSystem system;
    system.words = words;
    return CopySearch(system, stop, {}, found).search(platform::baseFolders(platform::environmentVariable));
}

} // namespace gamesearch
