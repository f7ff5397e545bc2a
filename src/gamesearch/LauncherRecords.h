#pragma once

#include "RecordedGame.h"
#include "SearchSystem.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gamesearch {

// The games launchers' own records name: Heroic's lists of installed games
// with the prefix each game's settings name, and Lutris' game files. Each
// record is data from elsewhere: read only up to a size, a file that goes
// beyond it read as broken, and a path touched only once `reachable` says
// its drive may be.
class LauncherRecords {
public:
    using Reachable = std::function<bool(const std::string& path)>;

    LauncherRecords(const SearchSystem& system, Reachable reachable, std::size_t fileBytes, std::size_t filesPerFolder);

    // The games of one of Heroic's lists in its order, each with the prefix
    // its file in `settings` names, or else the one Heroic makes by default
    // for a folder of that name in one of `prefixFolders`, when it is there.
    std::vector<RecordedGame> heroicGames(const std::string& list, const std::string& settings,
                                          const std::vector<std::string>& prefixFolders) const;
    // The games of a folder of Lutris' game files, each in the folder of the
    // program it starts, with the prefix its file names; its files taken in
    // name order.
    std::vector<RecordedGame> lutrisGames(const std::string& folder) const;

private:
    std::optional<std::string> read(const std::string& file) const;
    std::string defaultHeroicPrefix(const std::string& gameFolder, const std::vector<std::string>& prefixFolders) const;
    std::string below(const std::string& folder, const std::string& name) const;

    const SearchSystem& m_system;
    Reachable m_reachable;
    std::size_t m_fileBytes;
    std::size_t m_filesPerFolder;
};

} // namespace gamesearch
