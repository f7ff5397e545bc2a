#include "InstalledCopies.h"

#include "CopySearch.h"
#include "GamePlaces.h"

namespace gamesearch {

SearchResult findInstalledCopies(const std::atomic<bool>& stop, const CopyFound& found)
{
    const SearchSystem system;
    return CopySearch(system, stop, {}, found).search(platform::gamePlaces(platform::environmentVariable));
}

} // namespace gamesearch
