#include "FileSearch.h"

#include "Wildcard.h"

#include <utility>

namespace rules {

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
    walk(parts.folder, [&](FindRecord&& entry) {
        if (passesAttributeMask(entry.attributes, mask) && matchesWildcard(parts.names, entry.name))
            found.push_back(std::move(entry));
    });
    return found;
}

} // namespace rules
