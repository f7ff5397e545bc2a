#pragma once

#include "GameCopy.h"
#include "GamePlaces.h"
#include "SearchSystem.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gamesearch {

// How far a search goes, whatever it meets: below a place, how many
// folders down; in all, how many folders it enters and how many bytes of a
// store's file it reads.
struct SearchLimits {
    std::size_t steamLibraryDepth = 1; // the folders of steamapps/common
    std::size_t installEntryDepth = 0; // the folder an installer names
    std::size_t programFolderDepth = 3; // Program Files/Publisher/Game/...
    std::size_t folders = 20000;
    std::size_t storeFileBytes = 1 << 20;
};

// Searches the places of a system in their order, and keeps each copy
// found once, however it was reached: no folder is entered twice, links
// met below a place are not followed, and another user's home, a network
// drive, a removable drive other than a Steam library's and a folder that
// cannot be read are passed over without a word. Looks at `stop` before
// each folder.
class CopySearch {
public:
    CopySearch(const SearchSystem& system, const std::atomic<bool>& stop, SearchLimits limits = {});

    std::vector<GameCopy> search(const platform::GamePlaces& places);

private:
    void searchSteam(const std::string& steamFolder);
    std::vector<std::string> steamLibraries(const std::string& steamFolder);
    void searchPrefix(const std::string& prefix);
    void searchTree(const std::string& root, std::size_t depth, platform::DriveUse use);
    void enter(const std::string& folder, std::size_t depth, platform::DriveUse use);
    bool stopped() const;
    bool inOtherHome(const std::string& path) const;
    std::string below(const std::string& folder, const std::string& name) const;
    std::string systemPath(std::string path) const;

    const SearchSystem& m_system;
    const std::atomic<bool>& m_stop;
    SearchLimits m_limits;
    std::vector<std::string> m_otherHomes;
    std::set<platform::FolderIdentity> m_entered;
    std::size_t m_foldersEntered = 0;
    std::vector<GameCopy> m_copies;
};

} // namespace gamesearch
