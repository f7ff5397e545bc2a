/*
 * Gives each source its label: some names come back as they are whatever the language, the others
 * are looked up in the player's words.
 */
#include "SourceLabel.h"

std::string sourceLabel(const rules::Words& words, gamesearch::GameSource source)
{
    using gamesearch::GameSource;
    switch (source) {
    case GameSource::Steam:
        return "Steam";
    case GameSource::SteamFlatpak:
        return words.text("Steam (Flatpak)");
    case GameSource::SteamSnap:
        return words.text("Steam (Snap)");
    case GameSource::Lutris:
        return "Lutris";
    case GameSource::Bottles:
        return "Bottles";
    case GameSource::Heroic:
        return "Heroic";
    case GameSource::WinePrefix:
        return words.text("Wine prefix");
    case GameSource::Gog:
        return "GOG";
    case GameSource::InstalledPrograms:
        return words.text("Installed programs");
    case GameSource::ProgramFiles:
        return words.text("Program Files");
    // Leaves the switch for the last return, so a value outside the listed ones is labelled Browse
    // too.
    case GameSource::Browse:
        break;
    }
    return words.text("Browse");
}
