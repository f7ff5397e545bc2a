/*
 * Runs two readers of Heroic's JSON over tables of text: heroicInstalledGames, which lists game
 * folders with their names, and heroicWinePrefix, which looks up one game's prefix. The texts are
 * passed in directly rather than read from disk. Each row's label serves both as the test's name
 * and as its printed form. Malformed text must give an empty list or no prefix; an exception would
 * fail the row.
 */
#include "HeroicRecords.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace gamesearch {
// Lives in the game type's own namespace so that gtest finds it by argument-dependent lookup.
// Games that differ only outside the folder and name print alike in a failure.
void PrintTo(const RecordedGame& game, std::ostream* os)
{
    *os << game.folder << " [" << game.appName << "]";
}
} // namespace gamesearch

namespace {

struct InstalledListCase {
    // Ends the test's name, so it must be unique in its table and use only letters, digits and
    // underscores, or gtest refuses it.
    const char* what;
    // Only a view, so the characters must outlive the tests: literals do, a temporary string would
    // not.
    std::string_view text;
    std::vector<gamesearch::RecordedGame> games;

    friend void PrintTo(const InstalledListCase& c, std::ostream* os) { *os << c.what; }
};

class HeroicInstalledList : public testing::TestWithParam<InstalledListCase> {};

TEST_P(HeroicInstalledList, GivesEachGamesFolderAndName)
{
    // Compares whole vectors, so a missing, extra or reordered game fails too.
    EXPECT_EQ(gamesearch::heroicInstalledGames(GetParam().text), GetParam().games);
}

// Stands at namespace scope because its row keeps only a view of it. The brackets balance, so
// depth is the sole strain on the parser.
const std::string nestedDeep = std::string(100000, '[') + std::string(100000, ']');

// Without an "installed" array, each top-level key names a game: {"installed": {"install_path":
// "/x"}} gives folder "/x" and name "installed". Such games come out in key order, so Other
// precedes Quail although the text has Quail first. A bad entry costs only itself, but one invalid
// byte empties the whole list. The sv suffix keeps the bytes after a leading zero, where a plain
// literal would end.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroicInstalledList,
    testing::Values(
        InstalledListCase{"gog_store_list_as_heroic_writes_it",
                          R"({
  "installed": [
    {
      "platform": "windows",
      "executable": "",
      "install_path": "/home/player/Games/Heroic/Silent Hunter 3",
      "install_size": "1.23 GiB",
      "is_dlc": false,
      "version": "1.4b",
      "appName": "1207658691",
      "installedWithDLCs": false,
      "language": "en-US",
      "versionEtag": "",
      "buildId": "51727525189373398"
    },
    { "platform": "linux", "install_path": "/mnt/games/Other", "appName": "1422" }
  ]
})",
                          {{"/home/player/Games/Heroic/Silent Hunter 3", "1207658691", {}},
                           {"/mnt/games/Other", "1422", {}}}},
        InstalledListCase{"legendary_list_keyed_by_the_games_names_in_their_order",
                          R"({
  "Quail": {
    "app_name": "Quail",
    "base_urls": [],
    "can_run_offline": true,
    "egl_guid": "",
    "executable": "SH3.exe",
    "install_path": "/home/player/Games/Heroic/SilentHunter3",
    "install_size": 1234,
    "is_dlc": false,
    "platform": "Windows",
    "title": "Silent Hunter 3",
    "version": "1.0"
  },
  "Other": { "install_path": "C:\\Games\\Other" }
})",
                          {{"C:\\Games\\Other", "Other", {}}, {"/home/player/Games/Heroic/SilentHunter3", "Quail", {}}}},
        InstalledListCase{"entries_without_a_folder_passed_over",
                          R"({"installed": [{"appName": "a"}, {"install_path": ""}, {"install_path": 7}, "text", null,
                               {"install_path": "/kept"}]})",
                          {{"/kept", "", {}}}},
        InstalledListCase{"empty_text", "", {}},
        InstalledListCase{"broken_json", R"({"installed": [{"install_path": "/x")", {}},
        InstalledListCase{"no_object_at_the_top", R"(["/x", {"install_path": "/y"}])", {}},
        InstalledListCase{"installed_that_is_no_array_read_as_legendary_s_shape",
                          R"({"installed": {"install_path": "/x"}})", {{"/x", "installed", {}}}},
        InstalledListCase{"comments_are_no_json", R"({/* note */ "A": {"install_path": "/x"}})", {}},
        InstalledListCase{"binary_bytes", "\0\xff\xfe{\"installed\"\x01"sv, {}},
        InstalledListCase{"invalid_utf8_in_a_path", "{\"installed\": [{\"install_path\": \"/\xff\"}]}"sv, {}},
        InstalledListCase{"nested_a_hundred_thousand_deep", nestedDeep, {}}),
    [](const testing::TestParamInfo<InstalledListCase>& info) { return info.param.what; });

struct SettingsCase {
    const char* what;
    std::string_view text;
    std::optional<std::string> prefix;

    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }
};

class HeroicGameSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(HeroicGameSettings, NameTheGamesPrefix)
{
    // The app name is fixed, so a row finds a prefix only under the key 1207658691; the one keyed
    // 1422 must give nothing.
    EXPECT_EQ(gamesearch::heroicWinePrefix(GetParam().text, "1207658691"), GetParam().prefix);
}

// Neither a list holding "/x" nor a bare "/x" in place of the game's object counts as a prefix.
// The broken row spells its prefix out in full but lacks closing braces, and still gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroicGameSettings,
    testing::Values(
        SettingsCase{"settings_as_heroic_writes_them",
                     R"({
  "1207658691": {
    "autoInstallDxvk": true,
    "winePrefix": "/home/player/Games/Heroic/Prefixes/default/Silent Hunter 3",
    "wineVersion": { "bin": "/usr/bin/wine", "name": "Wine Default", "type": "wine" }
  },
  "version": "v0",
  "explicit": true
})",
                     "/home/player/Games/Heroic/Prefixes/default/Silent Hunter 3"},
        SettingsCase{"another_games_settings", R"({"1422": {"winePrefix": "/other"}})", std::nullopt},
        SettingsCase{"no_prefix_named", R"({"1207658691": {"wineVersion": {}}})", std::nullopt},
        SettingsCase{"prefix_that_is_no_text", R"({"1207658691": {"winePrefix": ["/x"]}})", std::nullopt},
        SettingsCase{"game_that_is_no_object", R"({"1207658691": "/x"})", std::nullopt},
        SettingsCase{"broken_json", R"({"1207658691": {"winePrefix": "/x")", std::nullopt},
        SettingsCase{"empty_text", "", std::nullopt}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.what; });

} // namespace
