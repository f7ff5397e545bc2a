#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// One entry of a folder as a search for installed games sees it.
struct SearchEntry {
    std::string name;
    bool folder = false; // what it names is a folder, links followed
    bool link = false; // a symbolic link, or on Windows any reparse point
};

// What tells one folder from every other on the machine, however its path
// is written: device and inode, or volume and file index.
struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t node = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

// Visits the folder's entries, "." and ".." left out, in the order the file
// system keeps them. False when the folder cannot be read.
bool listSearchFolder(const std::string& folder, const std::function<void(const SearchEntry&)>& visit);

// The identity of the folder the path leads to, links followed; nothing
// when it is no folder or cannot be opened.
std::optional<FolderIdentity> folderIdentity(const std::string& folder);

// What the path names when it is a symbolic link, or on Windows a junction,
// as the link holds it (a relative target is relative to the link's
// folder); nothing when it is no link. Reads the link alone, never what it
// leads to.
std::optional<std::string> searchLinkTarget(const std::string& path);

// Why a search comes to a folder: walking a place where games are put, or
// because a store names the folder as one of its libraries.
enum class DriveUse { Walk, StoreLibrary };

// Whether a search may enter the folder's drive, judged by its path and the
// system's own table of drives without asking the drive, since a drive on
// another machine or one that is gone may not answer at all: never a
// network drive; a removable drive only where a store keeps a library, as
// the player put the game there on purpose.
using DriveJudgement = std::function<bool(const std::string& folder, DriveUse use)>;

// The judgement over the drives as they are mounted now.
DriveJudgement searchableDrives();

} // namespace platform
