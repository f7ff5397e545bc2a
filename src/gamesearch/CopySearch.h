#pragma once

#include "GameCopy.h"
#include "BaseFolders.h"
#include "PlaceTable.h"
#include "RecordedGame.h"
#include "SearchResult.h"
#include "SearchSystem.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace gamesearch {

// How far a search goes, whatever it meets: how many folders it enters
// below a place; how many bytes of a store's file it reads.
struct SearchLimits {
    // Each place has its own share, so that a crowd of folders in one leaves
    // the others searched.
    std::size_t foldersPerPlace = 20000;
    std::size_t storeFileBytes = 1 << 20;
};

// Called with each copy as soon as it is found, on the search's thread.
using CopyFound = std::function<void(const GameCopy&)>;

// Searches the places of a system in their order, and keeps each copy
// found once, however it was reached: no folder is entered twice, links
// met below a place are not followed, and another user's home, a network
// drive, a removable drive other than a Steam library's and a folder that
// cannot be read are passed over without a word. Inside a place it goes
// level by level, so that a game's folder a few levels down is met before a
// crowd of folders below a neighbour uses the place's share up. Looks at
// `stop` before each folder.
class CopySearch {
public:
    CopySearch(const SearchSystem& system, const std::atomic<bool>& stop, SearchLimits limits = {},
               CopyFound found = {});

    // The places in the table's order, each below the base folder this
    // system answers for it.
    SearchResult search(const platform::BaseFolders& bases, const std::vector<SearchPlace>& places = placeTable());

private:
    // The folders the place stands for on this system; none where the
    // system has no such base.
    std::vector<std::string> placeFolders(const SearchPlace& place, const platform::BaseFolders& bases);
    std::optional<std::string> baseFolder(PlaceBase base, const platform::BaseFolders& bases) const;
    void searchPlace(const std::string& folder, const SearchPlace& place, const platform::BaseFolders& bases);
    void searchSteam(const std::string& steamFolder, const SearchPlace& place);
    std::vector<std::string> steamLibraries(const std::string& steamFolder);
    // The game folders the library's manifests name.
    std::set<std::string> installDirs(const std::string& steamApps);
    void searchPrefix(const std::string& prefix, const SearchPlace& place);
    // The games a launcher's records name, each folder entered once as a
    // copy, never walked below.
    void searchHeroicList(const std::string& list, const SearchPlace& place, const platform::BaseFolders& bases);
    void searchLutrisGames(const std::string& folder, const SearchPlace& place);
    void searchRecordedGame(const RecordedGame& game, const SearchPlace& place);
    // Whether a path a store or launcher names may be touched: judged by
    // where the links at its end lead, as a drive may never answer once
    // touched.
    bool reachable(const std::string& path, platform::DriveUse use) const;
    void report(GameCopy copy, GameSource source);
    // Walks the place; `followed` names the links among its own folders
    // that are taken as folders.
    void searchTree(const std::string& root, std::size_t depth, GameSource source, platform::DriveUse use,
                    const std::set<std::string>& followed = {});
    // The path the links at its end lead to, read without touching their
    // targets.
    std::string linkEnd(std::string path) const;
    bool stopped() const;
    bool inOtherHome(const std::string& path) const;
    std::string below(const std::string& folder, const std::string& name) const;
    std::string systemPath(std::string path) const;

    const SearchSystem& m_system;
    const std::atomic<bool>& m_stop;
    SearchLimits m_limits;
    CopyFound m_found;
    std::vector<std::string> m_otherHomes;
    std::set<platform::FolderIdentity> m_entered;
    SearchResult m_result;
};

} // namespace gamesearch
