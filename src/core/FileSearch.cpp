#include "FileSearch.h"

#include "Wildcard.h"

namespace rules {

bool passesAttributeMask(std::uint32_t attributes, std::uint32_t mask)
{
    constexpr std::uint32_t onlyOnRequest = Hidden | System | VolumeLabel | Directory;
    return (attributes & (onlyOnRequest & ~mask)) == 0;
}

std::vector<FindRecord> findFiles(std::string_view pattern, std::uint32_t mask, const DirectoryWalk& walk)
{
    std::string folder = ".";
    if (auto separator = pattern.find_last_of("/\\"); separator != std::string_view::npos) {
        folder = separator == 0 ? std::string("/") : std::string(pattern.substr(0, separator));
        pattern.remove_prefix(separator + 1);
    }
    std::vector<FindRecord> found;
    walk(folder, [&](const FindRecord& entry) {
        if (passesAttributeMask(entry.attributes, mask) && matchesWildcard(pattern, entry.name))
            found.push_back(entry);
    });
    return found;
}

} // namespace rules
