#pragma once

#include "GameSource.h"
#include "Registry.h"
#include "SearchWalk.h"

#include <cstddef>
#include <string>

namespace gamesearch {

// What a place is found below: one of the system's base folders, the
// folder a registry value names, or the folders that the values of a key's
// subkeys name, one for each installed program.
enum class PlaceBase {
    Home,
    DataHome,
    ConfigHome,
    WinePrefix,
    ProgramFilesX86,
    ProgramFiles,
    RegistryValue,
    RegistryEntries,
};

// What lies at a place, which says how it is searched.
enum class PlaceKind {
    // Steam's own folder: the game folders in each library it lists.
    SteamFolder,
    // Folders walked for copies, `depth` levels down.
    Programs,
    // A Wine prefix, whose drive C:'s program folders are walked.
    Prefix,
    // A folder each of whose folders is a Wine prefix.
    Prefixes,
    // Heroic's list of the games it installed, each game's folder entered
    // as a copy with the prefix its settings name.
    HeroicList,
    // A folder of Lutris' game files, each naming a game's program and
    // prefix.
    LutrisGames,
};

// One place where a store or an installer puts games.
struct SearchPlace {
    PlaceBase base;
    // The path below the base, '/' between names; empty for the base itself.
    std::string below;
    PlaceKind kind;
    GameSource source;
    // How far below a folder with games the walk goes: below a Steam
    // library's steamapps/common, a program folder, or a prefix's program
    // folders.
    std::size_t depth;
    // StoreLibrary where the player put the games on a removable drive on
    // purpose, as in the libraries Steam lists.
    platform::DriveUse drives = platform::DriveUse::Walk;
    // The value that names the folder, or for a key's subkeys the key and
    // the name of the value in each.
    platform::RegistryValue registry = {};
    // For Heroic's list, the folder of its settings for each game, below
    // the same base.
    std::string settings = {};
};

} // namespace gamesearch
