#include "FileSearch.h"

#include "Wildcard.h"

#include <algorithm>
#include <utility>

namespace rules {
namespace {

// However many entries a walk expects, room for more than about a million is
// made as the list fills, should a file system tell nonsense.
constexpr std::size_t MostRoomMadeAhead = std::size_t{1} << 20;

} // namespace

PatternParts splitPattern(std::string_view pattern)
{
    const auto separator = pattern.find_last_of("/\\");
    if (separator == std::string_view::npos)
        return {".", pattern};
    return {separator == 0 ? std::string("/") : std::string(pattern.substr(0, separator)),
            pattern.substr(separator + 1)};
}

bool passesAttributeMask(std::uint32_t attributes, std::uint32_t mask)
{
    constexpr std::uint32_t onlyOnRequest = Hidden | System | VolumeLabel | Directory;
    return (attributes & (onlyOnRequest & ~mask)) == 0;
}

std::vector<FindRecord> findFiles(std::string_view pattern, std::uint32_t mask, const DirectoryWalk& walk)
{
    const PatternParts parts = splitPattern(pattern);
    std::vector<FindRecord> found;
    const auto keep = [&](FindRecord&& entry) {
        if (passesAttributeMask(entry.attributes, mask) && matchesWildcard(parts.names, entry.name))
            found.push_back(std::move(entry));
    };
    // Room made once is address space only until filled; a list grown step
    // by step copies itself and touches fresh memory at every step.
    const auto makeRoom = [&](std::size_t entries) { found.reserve(std::min(entries, MostRoomMadeAhead)); };
    walk(parts.folder, keep, makeRoom);
    return found;
}

} // namespace rules
