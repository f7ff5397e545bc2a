/*
 * Works out where a game run by Steam's Proton keeps its saves, from the game's folder alone. The
 * path is taken apart to check that it lies in steamapps/common, the manifests beside common give
 * the game's number, and that number leads to its prefix in compatdata. saveFolderOfCopy asks the
 * system's own rule first and comes here only when that has no answer.
 */
#include "ProtonSaveFolder.h"

#include "KeyValue.h"
#include "SteamLibraries.h"

#include <algorithm>
#include <vector>

namespace gamesearch {
namespace {

// 1 MiB. A longer manifest is cut there, and readKeyValues refuses a text cut inside a block.
constexpr std::size_t ManifestBytes = 1 << 20;

struct PathParts {
    std::string folder;
    std::string name;
};

// The folder above the path and the path's last name, whichever of the
// system's separator or '/' ends the folder.
std::optional<PathParts> split(std::string path, char separator)
{
    // Closing separators go first, or the last name would be empty: /a/common/Foo/ gives /a/common
    // and Foo.
    while (path.size() > 1 && (path.back() == separator || path.back() == '/'))
        path.pop_back();
    const std::size_t last = path.find_last_of(std::string{separator, '/'});
    // A lone name, or one right below the root such as /Foo, has no folder above it to work with.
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
        // rfind from position 0 tests only the start of the name.
        if (!entry.folder && n.rfind("appmanifest_", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".acf") == 0)
            manifests.push_back(n);
    });
    // Sorted so that the answer does not hang on the order the system lists files in, should two
    // manifests name the same folder.
    std::sort(manifests.begin(), manifests.end());
    for (const std::string& manifest : manifests) {
        const std::optional<std::string> text =
            system.readFileStart(steamApps + system.separator + manifest, ManifestBytes);
        const std::optional<std::vector<KeyValue>> file = text ? readKeyValues(*text) : std::nullopt;
        // A manifest that cannot be read, or belongs to another game, does not end the search; the
        // next is tried.
        if (file)
            if (std::optional<std::string> appId = manifestAppId(*file, installDir))
                return appId;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> protonSaveFolder(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system)
{
    const std::optional<PathParts> game = split(gameFolder, system.separator);
    const std::optional<PathParts> common = game ? split(game->folder, system.separator) : std::nullopt;
    const std::optional<PathParts> steamApps = common ? split(common->folder, system.separator) : std::nullopt;
    // A steamApps that is set implies the two before it. The names must match in letter case too.
    // From here on common->folder is the path of steamapps itself.
    if (!steamApps || common->name != "common" || steamApps->name != "steamapps")
        return std::nullopt;
    const std::optional<std::string> appId = appIdFor(common->folder, game->name, system);
    if (!appId)
        return std::nullopt;
    std::string path = common->folder;
    for (const char* step : {"compatdata", appId->c_str(), "pfx"})
        path += system.separator + std::string(step);
    // Only pfx has to exist. The folders added below are not checked, so the answer may name a
    // save folder not made yet.
    if (!system.folderIdentity(path))
        return std::nullopt;
    for (const char* step : {"drive_c", "users", "steamuser", "Documents", name.c_str()})
        path += system.separator + std::string(step);
    return path;
}

std::optional<std::string> saveFolderOfCopy(const std::string& gameFolder, const std::string& name,
                                            const SearchSystem& system)
{
    std::optional<std::string> place = system.saveFolderPath(gameFolder, name);
    return place ? place : protonSaveFolder(gameFolder, name, system);
}

} // namespace gamesearch
