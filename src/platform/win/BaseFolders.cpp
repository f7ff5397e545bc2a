/*
 * Finds the program folders and the profile folders of other users from environment variables.
 * baseFolders takes the lookup as a parameter and asks it for each variable, while
 * environmentVariable reads the real process environment. A variable that gives no answer leaves
 * its part of the result empty.
 */
#include "BaseFolders.h"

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
    // "C:\Users\me" splits into "C:\Users" to list and "me" to leave out; without a parent in
    // front of the slash there is nothing to list.
    if (slash == std::string::npos || slash == 0)
        return homes;
    const std::string users = profile->substr(0, slash);
    const std::string own = profile->substr(slash + 1);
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
    // The first length counts the closing zero, this one does not: "abc" gives 4, then 3. A value
    // that grew in between no longer fits and counts as unset, as does an empty one.
    const DWORD written = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), length);
    if (written == 0 || written >= length)
        return std::nullopt;
    value.resize(written);
    return utf8From(value);
}

BaseFolders baseFolders(const Environment& environment)
{
    BaseFolders folders;
    const auto answered = [&environment](const char* variable) -> std::optional<std::string> {
        std::optional<std::string> folder = environment(variable);
        if (folder && folder->empty())
            return std::nullopt;
        return folder;
    };
    folders.programFilesX86 = answered("ProgramFiles(x86)");
    folders.programFiles = answered("ProgramFiles");
    // No filter for an empty value is needed here: it holds no slash, so it yields no homes.
    folders.otherHomes = otherProfiles(environment("USERPROFILE"));
    return folders;
}

} // namespace platform
