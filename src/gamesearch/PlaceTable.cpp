/*
 * Holds the fixed list of places a search starts from, for Windows and Linux alike. Each row pairs
 * a base, such as the home or a registry value, with a path below it, how to read what lies there,
 * the source to credit and how deep to look. Rows for registry values add the key and value name,
 * and rows for Heroic's lists add the folder of its settings. The order of the rows is part of the
 * result, since it decides which source a copy found twice is given.
 */
#include "PlaceTable.h"

namespace gamesearch {

const std::vector<SearchPlace>& placeTable()
{
    using enum PlaceBase;
    using enum PlaceKind;
    using platform::RegistryRoot;
    // Used by Steam's rows and those of launchers' records, while the rows of registry entries ask
    // for Walk. Rows that end at the depth leave the drive use to SearchPlace's own default.
    constexpr platform::DriveUse Library = platform::DriveUse::StoreLibrary;
    // Below steamapps/common the game's own folder; a program folder's copy
    // lies at Publisher/Game, and its crowd of neighbours a level further.
    constexpr std::size_t SteamDepth = 1;
    // Shared by the Program Files rows and the rows for Wine prefixes, so a change here deepens or
    // cuts both searches.
    constexpr std::size_t ProgramDepth = 3;
    // Left without its root, as three rows need it: the machine's 64-bit and 32-bit views, the
    // latter under WOW6432Node, and the current user's.
    const std::string uninstall = "Microsoft\\Windows\\CurrentVersion\\Uninstall";
    // Flatpak gives each application its own folder below .var/app in the home, so these paths
    // hang from Home and not from DataHome or ConfigHome.
    const std::string flatpakSteam = ".var/app/com.valvesoftware.Steam";
    const std::string heroicFlatpak = ".var/app/com.heroicgameslauncher.hgl/config";
    // Relative to the configuration folder: the ConfigHome rows use it as it is, the Flatpak's
    // rows put heroicFlatpak before it because their base is Home.
    const std::string heroicSettings = "heroic/GamesConfig";
    const std::string lutrisFlatpak = ".var/app/net.lutris.Lutris";
    // Built once, on the first call, and kept until the program ends. Move rows with care: GOG's
    // row stands before the uninstall entries, so a game listed in both is credited to GOG, and
    // Steam's rows stand before all others. Heroic's rows pass an empty {} for the registry part
    // only to reach the settings folder that follows it.
    static const std::vector<SearchPlace> table = {
        // Steam writes SteamPath in lower case with forward slashes.
        {RegistryValue, "", SteamFolder, GameSource::Steam, SteamDepth, Library,
         {RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath"}},
        {RegistryValue, "", SteamFolder, GameSource::Steam, SteamDepth, Library,
         {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath"}},
        {DataHome, "Steam", SteamFolder, GameSource::Steam, SteamDepth, Library},
        {Home, ".local/share/Steam", SteamFolder, GameSource::Steam, SteamDepth, Library},
        // The link Steam itself makes to its folder.
        {Home, ".steam/steam", SteamFolder, GameSource::Steam, SteamDepth, Library},
        {Home, flatpakSteam + "/.local/share/Steam", SteamFolder, GameSource::SteamFlatpak, SteamDepth, Library},
        {Home, flatpakSteam + "/data/Steam", SteamFolder, GameSource::SteamFlatpak, SteamDepth, Library},
        {Home, "snap/steam/common/.local/share/Steam", SteamFolder, GameSource::SteamSnap, SteamDepth, Library},
        // Each entry names one game's own folder.
        {RegistryEntries, "", Programs, GameSource::Gog, 0, platform::DriveUse::Walk,
         {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\GOG.com\\Games", "path"}},
        {RegistryEntries, "", Programs, GameSource::InstalledPrograms, 0, platform::DriveUse::Walk,
         {RegistryRoot::LocalMachine, "SOFTWARE\\" + uninstall, "InstallLocation"}},
        {RegistryEntries, "", Programs, GameSource::InstalledPrograms, 0, platform::DriveUse::Walk,
         {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\" + uninstall, "InstallLocation"}},
        {RegistryEntries, "", Programs, GameSource::InstalledPrograms, 0, platform::DriveUse::Walk,
         {RegistryRoot::CurrentUser, "Software\\" + uninstall, "InstallLocation"}},
        {ProgramFilesX86, "", Programs, GameSource::ProgramFiles, ProgramDepth},
        {ProgramFiles, "", Programs, GameSource::ProgramFiles, ProgramDepth},
        // Launchers' own records of the games they installed: Heroic's
        // lists, each read with the settings beside it, the Flatpak's in its
        // own corner of the home; then the folders of Lutris' game files.
        {ConfigHome, "heroic/gog_store/installed.json", HeroicList, GameSource::Heroic, 0, Library, {}, heroicSettings},
        {ConfigHome, "heroic/legendaryConfig/legendary/installed.json", HeroicList, GameSource::Heroic, 0, Library, {},
         heroicSettings},
        {ConfigHome, "legendary/installed.json", HeroicList, GameSource::Heroic, 0, Library, {}, heroicSettings},
        {Home, heroicFlatpak + "/heroic/gog_store/installed.json", HeroicList, GameSource::Heroic, 0, Library, {},
         heroicFlatpak + "/" + heroicSettings},
        {Home, heroicFlatpak + "/heroic/legendaryConfig/legendary/installed.json", HeroicList, GameSource::Heroic, 0,
         Library, {}, heroicFlatpak + "/" + heroicSettings},
        {Home, heroicFlatpak + "/legendary/installed.json", HeroicList, GameSource::Heroic, 0, Library, {},
         heroicFlatpak + "/" + heroicSettings},
        {DataHome, "lutris/games", LutrisGames, GameSource::Lutris, 0, Library},
        {ConfigHome, "lutris/games", LutrisGames, GameSource::Lutris, 0, Library},
        {Home, lutrisFlatpak + "/data/lutris/games", LutrisGames, GameSource::Lutris, 0, Library},
        {Home, lutrisFlatpak + "/config/lutris/games", LutrisGames, GameSource::Lutris, 0, Library},
        {WinePrefix, "", Prefix, GameSource::WinePrefix, ProgramDepth},
        {Home, ".wine", Prefix, GameSource::WinePrefix, ProgramDepth},
        {Home, "Games", Prefixes, GameSource::Lutris, ProgramDepth},
        {Home, ".local/share/bottles/bottles", Prefixes, GameSource::Bottles, ProgramDepth},
        {Home, ".var/app/com.usebottles.bottles/data/bottles/bottles", Prefixes, GameSource::Bottles, ProgramDepth},
        {Home, "Games/Heroic/Prefixes", Prefixes, GameSource::Heroic, ProgramDepth},
    };
    // Callers share this one table by reference, so it is const and needs no copy.
    return table;
}

} // namespace gamesearch
