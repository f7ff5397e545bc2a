#include "InstalledCopies.h"

#include "CopySearch.h"
#include "GameLibrary.h"
#include "GamePlaces.h"

namespace gamesearch {

SearchResult findInstalledCopies(const std::atomic<bool>& stop, const CopyFound& found)
{
    const SearchSystem system;
    return CopySearch(system, stop, {}, found).search(platform::gamePlaces(platform::environmentVariable));
}

std::optional<GameCopy> copyInFolder(const std::string& folder)
{
    return copyAt(folder, SearchSystem{});
}

} // namespace gamesearch
