#include "InstalledCopies.h"

// PLACEHOLDER: replaced by the search itself.
namespace gamesearch {

std::vector<GameCopy> findInstalledCopies(const std::atomic<bool>&)
{
    return {};
}

std::optional<GameCopy> copyInFolder(const std::string&)
{
    return std::nullopt;
}

} // namespace gamesearch
