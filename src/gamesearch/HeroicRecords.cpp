#include "HeroicRecords.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace gamesearch {
namespace {

using Json = nlohmann::json;

// The text of the object's member, when it is a text; empty otherwise.
std::string text(const Json& object, const char* name)
{
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// Heroic's files nest a few levels; a file nested deeper is no file of
// Heroic's, and is left before the library builds a tree of it.
constexpr int DepthLimit = 32;
struct TooDeep {};

// The JSON the text holds; a discarded value when it is no JSON or nests
// too deep. Comments are no part of JSON, and Heroic writes none.
Json parsed(std::string_view text)
{
    try {
        return Json::parse(
            text.begin(), text.end(),
            [](int depth, Json::parse_event_t, const Json&) {
                if (depth > DepthLimit)
                    throw TooDeep{};
                return true;
            },
            false);
    } catch (const TooDeep&) {
        return Json::value_t::discarded;
    }
}

} // namespace

std::vector<RecordedGame> heroicInstalledGames(std::string_view file)
{
    std::vector<RecordedGame> games;
    // A file anyone may edit: whatever the library throws at a text it
    // cannot take, such as one too large for memory, lists nothing.
    try {
        const Json list = parsed(file);
        if (!list.is_object())
            return games;
        const auto add = [&games](const Json& entry, std::string appName) {
            if (!entry.is_object())
                return;
            RecordedGame game{text(entry, "install_path"), std::move(appName), {}};
            if (!game.folder.empty())
                games.push_back(std::move(game));
        };
        const auto installed = list.find("installed");
        if (installed != list.end() && installed->is_array()) {
            for (const Json& entry : *installed)
                add(entry, entry.is_object() ? text(entry, "appName") : std::string());
        } else {
            for (const auto& [appName, entry] : list.items())
                add(entry, appName);
        }
    } catch (const std::exception&) {
        games.clear();
    }
    return games;
}

std::optional<std::string> heroicWinePrefix(std::string_view file, const std::string& appName)
{
    try {
        const Json settings = parsed(file);
        if (!settings.is_object())
            return std::nullopt;
        const auto game = settings.find(appName);
        if (game == settings.end() || !game->is_object())
            return std::nullopt;
        std::string prefix = text(*game, "winePrefix");
        if (prefix.empty())
            return std::nullopt;
        return prefix;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace gamesearch
