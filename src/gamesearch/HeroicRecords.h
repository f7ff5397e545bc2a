#pragma once

#include "RecordedGame.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamesearch {

// The games an installed.json of Heroic's lists, each with its folder and
// the name Heroic knows it by: GOG's, an object whose "installed" array
// holds objects with "install_path" and "appName", in the array's order;
// legendary's, an object keyed by each game's name, each with
// "install_path", in the names' order. Entries
// without a folder are passed over; a text that is no JSON, or neither
// shape, lists nothing. Never throws, whatever the text.
std::vector<RecordedGame> heroicInstalledGames(std::string_view text);

// The Wine prefix Heroic's settings for one game (GamesConfig/APPNAME.json,
// an object whose key APPNAME holds "winePrefix") name; nothing when they
// name none or are no JSON. Never throws, whatever the text.
std::optional<std::string> heroicWinePrefix(std::string_view text, const std::string& appName);

} // namespace gamesearch
