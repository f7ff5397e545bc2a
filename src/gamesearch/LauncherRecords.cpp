/*
 * Reads launchers' records into RecordedGame entries, joining what is spread over several files.
 * For Heroic, the list gives the games, a settings file per game gives the prefix, and a folder
 * named after the game's stands in when the settings give none. For Lutris, each game file gives
 * one program, whose folder becomes the game's. Files are opened through read(), which keeps the
 * reachability check and the size limit in one place; a record that fails is passed over or lists
 * nothing.
 */
#include "LauncherRecords.h"

#include "HeroicRecords.h"
#include "LutrisGameFile.h"

#include <algorithm>

namespace gamesearch {
namespace {

// A name that stays one name inside a folder when a path is made of it.
bool plainName(const std::string& name)
{
    // Both slashes are refused whatever the system's separator, and so is a NUL, at which a C
    // interface would end the path early.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos
           && name.find('\0') == std::string::npos;
}

} // namespace

// The system is kept by reference and must outlive this object.
LauncherRecords::LauncherRecords(const SearchSystem& system, Reachable reachable, std::size_t fileBytes,
                                 std::size_t filesPerFolder)
    : m_system(system)
    , m_reachable(std::move(reachable))
    , m_fileBytes(fileBytes)
    , m_filesPerFolder(filesPerFolder)
{
}

std::vector<RecordedGame> LauncherRecords::heroicGames(const std::string& list, const std::string& settings,
                                                       const std::vector<std::string>& prefixFolders) const
{
    const std::optional<std::string> text = read(list);
    if (!text)
        return {};
    std::vector<RecordedGame> games = heroicInstalledGames(*text);
    for (RecordedGame& game : games) {
        // The game's name becomes a file's name: one that would lead out of
        // the settings' folder names no settings.
        const std::optional<std::string> gameSettings =
            plainName(game.appName) ? read(below(settings, game.appName + ".json")) : std::nullopt;
        game.prefix = gameSettings ? heroicWinePrefix(*gameSettings, game.appName).value_or("") : "";
        // An empty winePrefix counts as none, so the default is tried for it too. The prefix stays
        // empty when that fails as well.
        if (game.prefix.empty())
            game.prefix = defaultHeroicPrefix(game.folder, prefixFolders);
    }
    return games;
}

std::vector<RecordedGame> LauncherRecords::lutrisGames(const std::string& folder) const
{
    std::vector<RecordedGame> games;
    if (!m_reachable(folder))
        return games;
    std::vector<std::string> files;
    m_system.listFolder(folder, [&](const platform::SearchEntry& entry) {
        // The limit applies while the folder is being listed, before the names are sorted, so it
        // also bounds the memory used.
        if (!entry.folder && entry.name.ends_with(".yml") && files.size() < m_filesPerFolder)
            files.push_back(entry.name);
    });
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        const std::optional<std::string> text = read(below(folder, file));
        const std::optional<platform::LutrisGame> game = text ? platform::readLutrisGame(*text) : std::nullopt;
        // Only a program's full path tells its folder for certain.
        if (!game || game->exe.empty() || game->exe.front() != m_system.separator)
            continue;
        const std::size_t last = game->exe.find_last_of(m_system.separator);
        // For /games/Foo/run.sh the folder is /games/Foo. A program right below the root, such as
        // /run.sh, keeps the separator, as an empty folder would name nothing.
        games.push_back({last == 0 ? game->exe.substr(0, 1) : game->exe.substr(0, last), {}, game->prefix});
    }
    return games;
}

std::optional<std::string> LauncherRecords::read(const std::string& file) const
{
    if (!m_reachable(file))
        return std::nullopt;
    // One byte beyond the limit tells a file cut off from one that ends there.
    std::optional<std::string> text = m_system.readFileStart(file, m_fileBytes + 1);
    if (text && text->size() > m_fileBytes)
        return std::nullopt;
    return text;
}

std::string LauncherRecords::defaultHeroicPrefix(const std::string& gameFolder,
                                                 const std::vector<std::string>& prefixFolders) const
{
    std::string folder = gameFolder;
    while (folder.size() > 1 && folder.back() == m_system.separator)
        folder.pop_back();
    // /games/Foo/ gives Foo once its last separator is gone. The root gives an empty name, which
    // plainName refuses; a folder without a separator is taken whole.
    const std::string name = folder.substr(folder.find_last_of(m_system.separator) + 1);
    if (!plainName(name))
        return {};
    for (const std::string& prefixes : prefixFolders) {
        const std::string prefix = below(prefixes, name);
        // The order matters: the folder is looked at only after its drive is known to be
        // reachable. The first of the prefix folders that has it wins.
        if (m_reachable(prefix) && m_system.folderIdentity(prefix))
            return prefix;
    }
    return {};
}

std::string LauncherRecords::below(const std::string& folder, const std::string& name) const
{
    if (!folder.empty() && folder.back() == m_system.separator)
        return folder + name;
    return folder + m_system.separator + name;
}

} // namespace gamesearch
