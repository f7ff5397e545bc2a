#include "SaveFolder.h"

#include "KeyValue.h"
#include "SteamLibraries.h"

#include <algorithm>
#include <vector>

namespace gamesearch {
namespace {

constexpr std::size_t ManifestBytes = 1 << 20;

struct PathParts {
    std::string folder;
    std::string name;
};

// The folder above the path and the path's last name, whichever of the
// system's separator or '/' ends the folder.
std::optional<PathParts> split(std::string path, char separator)
{
    while (path.size() > 1 && (path.back() == separator || path.back() == '/'))
        path.pop_back();
    const std::size_t last = path.find_last_of(std::string{separator, '/'});
    if (last == std::string::npos || last == 0)
        return std::nullopt;
    return PathParts{path.substr(0, last), path.substr(last + 1)};
}

// The number of the game whose manifest in that steamapps folder has the
// installdir, manifests taken in name order.
std::optional<std::string> appIdFor(const std::string& steamApps, const std::string& installDir,
                                    const SearchSystem& system)
{
    std::vector<std::string> manifests;
    system.listFolder(steamApps, [&](const platform::SearchEntry& entry) {
        const std::string& n = entry.name;
        if (!entry.folder && n.rfind("appmanifest_", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".acf") == 0)
            manifests.push_back(n);
    });
    std::sort(manifests.begin(), manifests.end());
    for (const std::string& manifest : manifests) {
        const std::optional<std::string> text =
            system.readFileStart(steamApps + system.separator + manifest, ManifestBytes);
        const std::optional<std::vector<KeyValue>> file = text ? readKeyValues(*text) : std::nullopt;
        if (file)
            if (std::optional<std::string> appId = manifestAppId(*file, installDir))
                return appId;
    }
    return std::nullopt;
}

bool isPrefix(const std::string& folder, const SearchSystem& system)
{
    bool driveC = false;
    bool registry = false;
    system.listFolder(folder, [&](const platform::SearchEntry& entry) {
        driveC = driveC || (entry.name == "drive_c" && entry.folder);
        registry = registry || (entry.name == "system.reg" && !entry.folder);
    });
    return driveC && registry;
}

std::string belowPosix(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The My Documents folder that Windows programs see under Wine, for a
// program whose folder lies inside a Wine prefix. The prefix is the nearest
// folder above `folder` (an absolute path, '/' between names) that holds a
// folder drive_c and a file system.reg; its user is the one folder in
// drive_c/users other than Public (Wine's is named after the login, Proton's
// steamuser). The answer is that user's drive_c/users/USER/Documents, links
// not followed; nothing when no folder above is a prefix or the prefix has
// no single such user. Reads only the folders above and drive_c/users.
std::optional<std::string> winePrefixDocuments(const std::string& folder, const SearchSystem& system)
{
    if (folder.empty() || folder.front() != '/')
        return std::nullopt;
    std::string above = folder;
    while (above.size() > 1 && above.back() == '/')
        above.pop_back();
    while (above.size() > 1) {
        const std::size_t slash = above.find_last_of('/');
        above.resize(slash == 0 ? 1 : slash);
        if (!isPrefix(above, system))
            continue;
        const std::string users = belowPosix(belowPosix(above, "drive_c"), "users");
        std::vector<std::string> names;
        system.listFolder(users, [&](const platform::SearchEntry& entry) {
            if (entry.folder && entry.name != "Public")
                names.push_back(entry.name);
        });
        if (names.size() != 1)
            return std::nullopt;
        return belowPosix(belowPosix(users, names.front()), "Documents");
    }
    return std::nullopt;
}

// The folder `name` in the My Documents that a program in that folder
// sees: the Windows user's own where the system has one; else that of the
// Wine prefix that holds the folder, with Wine's link to the home's
// Documents followed, as a player finds it in a file manager.
std::optional<std::string> documentsFolder(const std::string& folder, const std::string& name,
                                           const SearchSystem& system)
{
    if (const std::optional<std::string> documents = system.userDocuments())
        return *documents + system.separator + name;
    std::optional<std::string> documents = winePrefixDocuments(folder, system);
    if (!documents)
        return std::nullopt;
    // A folder not made yet keeps the path as it is.
    if (const std::optional<std::string> real = system.linksFollowed(*documents))
        documents = real;
    return *documents + '/' + name;
}

} // namespace

std::optional<std::string> prefixSaveFolder(const std::string& prefix, const std::string& name,
                                            const SearchSystem& system)
{
    const std::string separator(1, system.separator);
    for (const std::string& driveC : {prefix + separator + "drive_c", prefix + separator + "pfx" + separator + "drive_c"})
        if (system.folderIdentity(driveC))
            return documentsFolder(driveC, name, system);
    return std::nullopt;
}

std::optional<std::string> protonSaveFolder(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system)
{
    const std::optional<PathParts> game = split(gameFolder, system.separator);
    const std::optional<PathParts> common = game ? split(game->folder, system.separator) : std::nullopt;
    const std::optional<PathParts> steamApps = common ? split(common->folder, system.separator) : std::nullopt;
    if (!steamApps || common->name != "common" || steamApps->name != "steamapps")
        return std::nullopt;
    const std::optional<std::string> appId = appIdFor(common->folder, game->name, system);
    if (!appId)
        return std::nullopt;
    std::string path = common->folder;
    for (const char* step : {"compatdata", appId->c_str(), "pfx"})
        path += system.separator + std::string(step);
    if (!system.folderIdentity(path))
        return std::nullopt;
    for (const char* step : {"drive_c", "users", "steamuser", "Documents", name.c_str()})
        path += system.separator + std::string(step);
    return path;
}

std::optional<std::string> saveFolderOfCopy(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system)
{
    if (std::optional<std::string> documents = documentsFolder(gameFolder, name, system))
        return documents;
    return protonSaveFolder(gameFolder, name, system);
}

} // namespace gamesearch
