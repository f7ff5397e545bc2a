#pragma once

#include "GameSource.h"
#include "Registry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Subkeys of a key, each of which may name an installed game's folder in
// one of its values.
struct RegistryEntries {
    RegistryRoot root;
    std::string key;
    std::string valueName;
    GameSource source;
};

// A folder where games lie, and whose it is.
struct GamePlace {
    std::string folder;
    GameSource source;
};

// One copy of Heroic's records: a list of the games it installed
// (installed.json, for GOG games or for Epic's through legendary), and the
// folder of its settings for each game (GamesConfig), which name the game's
// Wine prefix.
struct HeroicRecords {
    std::string installedList;
    std::string gameSettings;
};

// Where this system's stores and installers put games, each list in the
// order it is searched.
struct GamePlaces {
    // Registry values naming Steam's own folder, then Steam's usual folders.
    std::vector<RegistryValue> steamFolderValues;
    std::vector<GamePlace> steamFolders;
    // Installers' entries, each naming one game's folder.
    std::vector<RegistryEntries> installEntries;
    // Folders that hold programs a few levels down.
    std::vector<std::string> programFolders;
    // Launchers' own records of the games they installed: Heroic's, with the
    // folders in which it makes a prefix named after a game's folder when
    // its settings name none; then the folders of Lutris' game files.
    std::vector<HeroicRecords> heroicRecords;
    std::vector<std::string> heroicPrefixFolders;
    std::vector<std::string> lutrisGameFolders;
    // Wine prefixes, then folders each of whose folders is a prefix.
    std::vector<std::string> prefixes;
    std::vector<GamePlace> prefixParents;
    // The homes of the system's other users, which are never entered.
    std::vector<std::string> otherHomes;
};

// The value of an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> environmentVariable(const std::string& name);

// This system's places for the user the environment describes.
GamePlaces gamePlaces(const Environment& environment);

} // namespace platform
