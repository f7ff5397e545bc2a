#include "InstalledCopies.h"

#include "CopySearch.h"
#include "GameLibrary.h"
#include "GamePlaces.h"

namespace gamesearch {

std::vector<GameCopy> findInstalledCopies(const std::atomic<bool>& stop)
{
    const SearchSystem system;
    return CopySearch(system, stop).search(platform::gamePlaces(platform::environmentVariable));
}

std::optional<GameCopy> copyInFolder(const std::string& folder)
{
    return copyAt(folder, SearchSystem{});
}

} // namespace gamesearch
