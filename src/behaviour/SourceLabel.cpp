#include "SourceLabel.h"

std::string sourceLabel(gamesearch::GameSource source)
{
    using gamesearch::GameSource;
    switch (source) {
    case GameSource::Steam:
        return "Steam";
    case GameSource::SteamFlatpak:
        return "Steam (Flatpak)";
    case GameSource::SteamSnap:
        return "Steam (Snap)";
    case GameSource::Lutris:
        return "Lutris";
    case GameSource::Bottles:
        return "Bottles";
    case GameSource::Heroic:
        return "Heroic";
    case GameSource::WinePrefix:
        return "Wine prefix";
    case GameSource::Gog:
        return "GOG";
    case GameSource::InstalledPrograms:
        return "Installed programs";
    case GameSource::ProgramFiles:
        return "Program Files";
    case GameSource::Browse:
        break;
    }
    return "Browse";
}
