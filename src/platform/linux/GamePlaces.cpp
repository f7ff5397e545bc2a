/*
 * Lists the places where a game may lie, built from environment variables and the user database;
 * nothing here checks that a folder exists. The prefix from WINEPREFIX is taken first, and all the
 * rest hangs on an absolute HOME. Launcher records and the homes of other users are gathered by
 * helpers that are given that home.
 */
#include "GamePlaces.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// Every other user's home; the system's own accounts, whose "homes" are
// folders such as / or /var/lib/..., have numbers below the first user's
// and are left out, root's kept, and so is a folder that holds this
// user's own home.
std::vector<std::string> otherUsersHomes(const std::string& home)
{
    constexpr uid_t firstUser = 1000;
    std::vector<std::string> homes;
    ::setpwent();
    // getpwent may reuse its storage on the next call, so the folder is copied into a string.
    while (const passwd* user = ::getpwent()) {
        const std::string folder = user->pw_dir ? user->pw_dir : "";
        // The size test drops an empty folder and "/". The slash added before comparing keeps
        // whole path parts apart: for the home /home/anna, the folder /home is left out, while
        // /home/ann stays in.
        if ((user->pw_uid == 0 || user->pw_uid >= firstUser) && user->pw_uid != ::getuid() && folder.size() > 1
            && folder != home && home.rfind(folder + '/', 0) != 0)
            homes.push_back(folder);
    }
    ::endpwent();
    return homes;
}

// A folder the environment names by XDG's rules, or its default below the
// home.
std::string xdgFolder(const Environment& environment, const char* variable, const std::string& fallback)
{
    // A relative path counts as unset, as does an empty one, and the fallback is used.
    const std::optional<std::string> folder = environment(variable);
    return folder && !folder->empty() && folder->front() == '/' ? *folder : fallback;
}

void launcherRecords(GamePlaces& places, const Environment& environment, const std::string& home)
{
    const std::string config = xdgFolder(environment, "XDG_CONFIG_HOME", home + "/.config");
    const std::string data = xdgFolder(environment, "XDG_DATA_HOME", home + "/.local/share");
    // The Flatpak keeps each launcher's folders in its own corner of the home.
    const std::string heroicFlatpak = home + "/.var/app/com.heroicgameslauncher.hgl/config";
    // Both roots are laid out alike below heroic/ and legendary/, so one loop serves the native
    // and the Flatpak folders. Each installed.json is paired with the GamesConfig folder of its
    // own root.
    for (const std::string& root : {config, heroicFlatpak}) {
        const std::string settings = root + "/heroic/GamesConfig";
        places.heroicRecords.insert(places.heroicRecords.end(),
                                    {{root + "/heroic/gog_store/installed.json", settings},
                                     {root + "/heroic/legendaryConfig/legendary/installed.json", settings},
                                     {root + "/legendary/installed.json", settings}});
    }
    places.heroicPrefixFolders = {home + "/Games/Heroic/Prefixes/default", home + "/Games/Heroic/Prefixes"};
    const std::string lutrisFlatpak = home + "/.var/app/net.lutris.Lutris";
    places.lutrisGameFolders = {data + "/lutris/games", config + "/lutris/games", lutrisFlatpak + "/data/lutris/games",
                                lutrisFlatpak + "/config/lutris/games"};
}

} // namespace

std::optional<std::string> environmentVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

GamePlaces gamePlaces(const Environment& environment)
{
    GamePlaces places;
    const std::optional<std::string> winePrefix = environment("WINEPREFIX");
    if (winePrefix && !winePrefix->empty())
        places.prefixes.push_back(*winePrefix);
    const std::optional<std::string> home = environment("HOME");
    // Without an absolute home the paths below would be meaningless; a prefix from WINEPREFIX is
    // still returned.
    if (!home || home->empty() || home->front() != '/')
        return places;
    const std::string& h = *home;
    // No fallback is needed here: the default, .local/share/Steam below the home, is added to the
    // list in any case.
    const std::optional<std::string> dataHome = environment("XDG_DATA_HOME");
    if (dataHome && !dataHome->empty() && dataHome->front() == '/')
        places.steamFolders.push_back({*dataHome + "/Steam", GameSource::Steam});
    // ~/.steam/steam is the link Steam itself makes to its folder.
    const std::string flatpak = h + "/.var/app/com.valvesoftware.Steam";
    places.steamFolders.insert(places.steamFolders.end(),
                               {{h + "/.local/share/Steam", GameSource::Steam},
                                {h + "/.steam/steam", GameSource::Steam},
                                {flatpak + "/.local/share/Steam", GameSource::SteamFlatpak},
                                {flatpak + "/data/Steam", GameSource::SteamFlatpak},
                                {h + "/snap/steam/common/.local/share/Steam", GameSource::SteamSnap}});
    launcherRecords(places, environment, h);
    places.prefixes.push_back(h + "/.wine");
    places.prefixParents = {{h + "/Games", GameSource::Lutris},
                            {h + "/.local/share/bottles/bottles", GameSource::Bottles},
                            {h + "/.var/app/com.usebottles.bottles/data/bottles/bottles", GameSource::Bottles},
                            {h + "/Games/Heroic/Prefixes", GameSource::Heroic}};
    places.otherHomes = otherUsersHomes(h);
    return places;
}

} // namespace platform
