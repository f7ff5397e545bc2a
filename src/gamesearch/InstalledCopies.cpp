#include "InstalledCopies.h"

#include "CopySearch.h"
#include "BaseFolders.h"

namespace gamesearch {

SearchResult findInstalledCopies(const std::atomic<bool>& stop, const CopyFound& found)
{
    const SearchSystem system;
    return CopySearch(system, stop, {}, found).search(platform::baseFolders(platform::environmentVariable));
}

} // namespace gamesearch
