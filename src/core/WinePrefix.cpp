/*
 * Climbs from a folder to the nearest prefix above it, listing folders through the caller's walk,
 * then builds the path from that prefix's one user. A prefix without exactly one user ends the
 * search; it does not go on further up.
 */
#include "WinePrefix.h"

#include <vector>

namespace rules {
namespace {

bool isPrefix(const std::string& folder, const DirectoryWalk& walk)
{
    bool driveC = false;
    bool registry = false;
    walk(
        folder,
        [&](const FindRecord& entry) {
            const bool isFolder = (entry.attributes & Directory) != 0;
            // Entries may come in either order, so each find is kept until the walk ends.
            driveC = driveC || (entry.name == "drive_c" && isFolder);
            registry = registry || (entry.name == "system.reg" && !isFolder);
        },
        {});
    return driveC && registry;
}

std::string below(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

} // namespace

std::optional<std::string> winePrefixDocuments(const std::string& folder, const DirectoryWalk& walk)
{
    if (folder.empty() || folder.front() != '/')
        return std::nullopt;
    std::string above = folder;
    // With a slash left at the end, the first cut would give the folder itself and not its parent.
    while (above.size() > 1 && above.back() == '/')
        above.pop_back();
    while (above.size() > 1) {
        const std::size_t slash = above.find_last_of('/');
        // The root keeps its slash: "/games" becomes "/", which is still checked before the loop
        // ends.
        above.resize(slash == 0 ? 1 : slash);
        if (!isPrefix(above, walk))
            continue;
        const std::string users = below(below(above, "drive_c"), "users");
        std::vector<std::string> names;
        walk(
            users,
            [&](const FindRecord& entry) {
                if ((entry.attributes & Directory) && entry.name != "." && entry.name != ".." && entry.name != "Public")
                    names.push_back(entry.name);
            },
            {});
        if (names.size() != 1)
            return std::nullopt;
        return below(below(users, names.front()), "Documents");
    }
    return std::nullopt;
}

} // namespace rules
