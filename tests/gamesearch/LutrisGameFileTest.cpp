/*
 * Feeds YAML text to readLutrisGame and checks the program and prefix it takes from the "game"
 * section. A row expects either a game or nothing, and the test first settles which before
 * comparing paths. Malformed text must come back as nothing, since an exception would fail the
 * row.
 */
#include "LutrisGameFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct LutrisCase {
    const char* what;
    // Owns its characters, so a row can build its text on the spot, as the deeply nested one does.
    std::string text;
    // Nothing when the file names no game.
    std::optional<std::string> exe;
    // Stays empty in rows that leave it out: a program without a prefix is still a game, with an
    // empty prefix.
    std::string prefix = {};

    friend void PrintTo(const LutrisCase& c, std::ostream* os) { *os << c.what; }
};

class LutrisGameFile : public testing::TestWithParam<LutrisCase> {};

TEST_P(LutrisGameFile, NamesTheProgramAndThePrefix)
{
    const std::optional<platform::LutrisGame> game = platform::readLutrisGame(GetParam().text);
    // Must be an ASSERT: it ends the test on a mismatch, so exe is not dereferenced below when the
    // row expects no game.
    ASSERT_EQ(game.has_value(), GetParam().exe.has_value());
    if (game) {
        EXPECT_EQ(game->exe, *GetParam().exe);
        EXPECT_EQ(game->prefix, GetParam().prefix);
    }
}

// The exe decides whether there is a game: a list such as [/a, /b] in its place gives nothing. The
// binary row passes its length, 6, because the string would otherwise end at the leading zero byte
// and repeat the empty case.
INSTANTIATE_TEST_SUITE_P(
    Files, LutrisGameFile,
    testing::Values(
        LutrisCase{"game_file_as_lutris_writes_it",
                   R"(game:
  arch: win64
  exe: /home/player/Games/silent-hunter-iii/drive_c/Ubisoft/SH3/sh3.exe
  prefix: /home/player/Games/silent-hunter-iii
game_slug: silent-hunter-iii
name: Silent Hunter III
requires: null
script:
  files: []
slug: silent-hunter-iii-1690000000
system: {}
version: Installer
wine:
  version: lutris-GE-Proton8-26-x86_64
)",
                   "/home/player/Games/silent-hunter-iii/drive_c/Ubisoft/SH3/sh3.exe",
                   "/home/player/Games/silent-hunter-iii"},
        LutrisCase{"quoted_paths_with_spaces", "game:\n  exe: '/g/My Games/SH3/sh3.exe'\n  prefix: \"/g/pfx\"\n",
                   "/g/My Games/SH3/sh3.exe", "/g/pfx"},
        LutrisCase{"program_without_a_prefix", "game:\n  exe: /g/SH3/sh3.exe\n", "/g/SH3/sh3.exe"},
        LutrisCase{"game_that_is_no_map", "game: /g/SH3/sh3.exe\n", std::nullopt},
        LutrisCase{"exe_that_is_a_list", "game:\n  exe: [/a, /b]\n", std::nullopt},
        LutrisCase{"no_game_section", "name: SH3\nsystem: {}\n", std::nullopt},
        LutrisCase{"empty_text", "", std::nullopt},
        LutrisCase{"broken_yaml", "game:\n  exe: [/g/SH3\n  prefix: {\n", std::nullopt},
        LutrisCase{"a_list_at_the_top", "- game\n- exe\n", std::nullopt},
        LutrisCase{"binary_bytes", std::string("\0\xff\xfe:\x01\x02", 6), std::nullopt},
        LutrisCase{"undefined_alias", "game:\n  exe: *nowhere\n", std::nullopt},
        LutrisCase{"nested_ten_thousand_deep", std::string(10000, '[') + std::string(10000, ']'), std::nullopt}),
    [](const testing::TestParamInfo<LutrisCase>& info) { return info.param.what; });

} // namespace
