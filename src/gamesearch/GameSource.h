#pragma once

namespace gamesearch {

// Where a copy of the game was found, as the chooser names it for a player
// who has several: the store or launcher whose place held it, or the
// player's own pick.
enum class GameSource {
    Steam,
    SteamFlatpak,
    SteamSnap,
    Lutris,
    Bottles,
    Heroic,
    WinePrefix,
    Gog,
    InstalledPrograms,
    ProgramFiles,
    Browse,
};

} // namespace gamesearch
