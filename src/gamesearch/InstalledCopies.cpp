#include "InstalledCopies.h"

#include "CopySearch.h"
#include "GamePlaces.h"

namespace gamesearch {

std::vector<GameCopy> findInstalledCopies(const std::atomic<bool>& stop)
{
    const SearchSystem system;
    return CopySearch(system, stop).search(platform::gamePlaces(platform::environmentVariable));
}

} // namespace gamesearch
