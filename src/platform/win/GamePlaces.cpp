/*
 * Gathers the places where a game may be installed: registry values to look up, program folders
 * and other users' homes. gamePlaces only names the registry keys and reads none of them, but it
 * does ask the given lookup for variables and lists the folder of profiles on disk.
 */
#include "GamePlaces.h"

#include "SearchWalk.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {
namespace {

// The other folders beside the user's own profile, but the one every user
// shares.
std::vector<std::string> otherProfiles(const std::optional<std::string>& profile)
{
    std::vector<std::string> homes;
    if (!profile)
        return homes;
    const std::size_t slash = profile->find_last_of("\\/");
    if (slash == std::string::npos || slash == 0)
        return homes;
    // From "D:\Home\me" this takes "D:\Home", so profiles are found wherever they are kept.
    const std::string users = profile->substr(0, slash);
    const std::string own = profile->substr(slash + 1);
    // Names are compared without regard to case, as Windows treats file names; the profile
    // variable may be spelled otherwise than the folder.
    listSearchFolder(users, [&](const SearchEntry& entry) {
        if (entry.folder
            && CompareStringOrdinal(wideFromUtf8(entry.name).c_str(), -1, wideFromUtf8(own).c_str(), -1, TRUE)
                   != CSTR_EQUAL
            && CompareStringOrdinal(wideFromUtf8(entry.name).c_str(), -1, L"Public", -1, TRUE) != CSTR_EQUAL)
            homes.push_back(users + '\\' + entry.name);
    });
    return homes;
}

} // namespace

std::optional<std::string> environmentVariable(const std::string& name)
{
    const std::wstring wideName = wideFromUtf8(name);
    const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring value(length, L'\0');
    const DWORD written = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), length);
    // Zero means the variable vanished or is empty; a count not below the buffer's size means it
    // grew since it was measured.
    if (written == 0 || written >= length)
        return std::nullopt;
    value.resize(written);
    return utf8From(value);
}

GamePlaces gamePlaces(const Environment& environment)
{
    GamePlaces places;
    // Steam writes SteamPath in lower case with forward slashes.
    places.steamFolderValues = {{RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath"},
                                {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath"}};
    // Shared tail of three keys below: the machine's own, its 32-bit view under WOW6432Node, and
    // the current user's.
    const std::string uninstall = "Microsoft\\Windows\\CurrentVersion\\Uninstall";
    places.installEntries = {
        {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\GOG.com\\Games", "path", GameSource::Gog},
        {RegistryRoot::LocalMachine, "SOFTWARE\\" + uninstall, "InstallLocation", GameSource::InstalledPrograms},
        {RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\" + uninstall, "InstallLocation",
         GameSource::InstalledPrograms},
        {RegistryRoot::CurrentUser, "Software\\" + uninstall, "InstallLocation", GameSource::InstalledPrograms}};
    // The 32-bit folder comes first. Both variables may name the same folder, as they do for a
    // 32-bit process on 64-bit Windows, and it is then listed twice.
    for (const char* variable : {"ProgramFiles(x86)", "ProgramFiles"})
        if (const std::optional<std::string> folder = environment(variable); folder && !folder->empty())
            places.programFolders.push_back(*folder);
    places.otherHomes = otherProfiles(environment("USERPROFILE"));
    return places;
}

} // namespace platform
