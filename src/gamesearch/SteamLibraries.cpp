/*
 * Picks library paths, game folders and game numbers out of Steam files already parsed into
 * key-value trees, touching no disk itself. Each reader first asks for its expected top block, so
 * a tree of another kind gives an empty list or nothing.
 */
#include "SteamLibraries.h"

#include <algorithm>

namespace gamesearch {
namespace {

bool isNumber(std::string_view text)
{
    // The empty check is needed because all_of holds for an empty range; "12" passes, "-1" and
    // "1a" do not.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The top block of that name.
const KeyValue* topBlock(const std::vector<KeyValue>& file, std::string_view name)
{
    const KeyValue* found = findKey(file, name);
    // A plain value under that name counts as absent, so callers may go straight to its children.
    return found && found->block ? found : nullptr;
}

} // namespace

std::vector<std::string> steamLibraryPaths(const std::vector<KeyValue>& file)
{
    std::vector<std::string> paths;
    const KeyValue* list = topBlock(file, "libraryfolders");
    if (!list)
        return paths;
    for (const KeyValue& library : list->children) {
        if (!isNumber(library.key))
            continue;
        if (!library.block) {
            paths.push_back(library.value);
        } else if (const KeyValue* path = library.find("path"); path && !path->block) {
            paths.push_back(path->value);
        }
    }
    // An empty path names no library, so it is dropped from either form while the others keep
    // their order.
    paths.erase(std::remove(paths.begin(), paths.end(), std::string()), paths.end());
    return paths;
}

std::optional<std::string> manifestInstallDir(const std::vector<KeyValue>& file)
{
    const KeyValue* state = topBlock(file, "AppState");
    const KeyValue* folder = state ? state->find("installdir") : nullptr;
    if (!folder || folder->block || folder->value.empty())
        return std::nullopt;
    return folder->value;
}

std::optional<std::string> manifestAppId(const std::vector<KeyValue>& file, std::string_view installDir)
{
    const KeyValue* state = topBlock(file, "AppState");
    if (!state)
        return std::nullopt;
    const KeyValue* folder = state->find("installdir");
    const KeyValue* appId = state->find("appid");
    // The comparison is exact, so "Game" does not match "game".
    if (!folder || folder->block || folder->value != installDir || !appId || appId->block || !isNumber(appId->value))
        return std::nullopt;
    return appId->value;
}

} // namespace gamesearch
