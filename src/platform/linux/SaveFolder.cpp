#include "SaveFolder.h"

#include "DirectoryWalk.h"
#include "WinePrefix.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {

std::optional<std::string> saveFolderPath(const std::string& gameFolder, const std::string& name)
{
    std::optional<std::string> documents = rules::winePrefixDocuments(gameFolder, walkDirectory);
    if (!documents)
        return std::nullopt;
    // Wine links the prefix's Documents to the home's; the folder a player
    // finds in a file manager is the one the link leads to. A folder not made
    // yet keeps the path as it is.
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(documents->c_str(), nullptr), &::free);
    if (real)
        documents = real.get();
    return *documents + '/' + name;
}

} // namespace platform
