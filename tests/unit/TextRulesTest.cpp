/*
 * Pins down the text rules at their edges: trimming of blanks, upper-casing of ASCII, recognition
 * of a game title by its prefix, and conversion between Windows-1252 and Unicode. Many inputs sit
 * just inside or just outside what a rule covers, so a widened or narrowed range fails here.
 */
#include "Cp1252.h"
#include "GameTitle.h"
#include "Trimming.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;

namespace {

TEST(Trimming, RemovesEveryCharacterUpToSpaceAndNothingElse)
{
    // The sv suffix keeps the NULs: a plain literal would be measured up to the first \0 and lose
    // the rest.
    EXPECT_EQ(rules::trimRight(" a\0\t \x01"sv), " a");
    EXPECT_EQ(rules::trim("\0 a b\x1f"sv), "a b");
    EXPECT_EQ(rules::trim("\x7f!\xa0"sv), "\x7f!\xa0"); // DEL and no-break space are not blanks
    EXPECT_EQ(rules::trim(" \0 "sv), "");
}

TEST(UpperAscii, ChangesOnlyLettersAToZ)
{
    // The characters ` and { are the neighbours of a and z in ASCII, so a range off by one would
    // change them.
    EXPECT_EQ(rules::upperAscii("az{`\xe9"
                                "09"),
              "AZ{`\xe9"
              "09");
}

struct TitleCase {
    const char* what;
    std::string_view title;
    bool isGame;

    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.what; }
};

class GameTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(GameTitle, IsRecognisedByItsFirstThirteenLetters)
{
    EXPECT_EQ(rules::isGameTitle(GetParam().title), GetParam().isGame);
}

// 0xB3 is the digit 3 (0x33) with its top bit set; a comparison that masks bytes to seven bits
// would accept it.
INSTANTIATE_TEST_SUITE_P(
    Titles, GameTitle,
    testing::Values(TitleCase{"exact_upper_case", "SILENTHUNTER3", true},
                    TitleCase{"lower_case_with_more_text", "silenthunter3 - Mission 2", true},
                    TitleCase{"mixed_case_glued_text", "SilentHunter3x", true},
                    TitleCase{"space_inside_the_prefix", "Silent Hunter3", false},
                    TitleCase{"shorter_than_the_prefix", "SILENTHUNTER", false},
                    TitleCase{"prefix_not_at_the_start", " SILENTHUNTER3", false},
                    TitleCase{"other_game_number", "SILENTHUNTER4", false}, TitleCase{"empty", "", false},
                    TitleCase{"upper_half_byte_does_not_fold", "SILENTHUNTER\xb3", false}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.what; });

TEST(Cp1252, EveryByteDecodesAndEncodesBackUnchanged)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::u32string text = rules::decodeCp1252(all);
    ASSERT_EQ(text.size(), 256u);
    // 0xE9 has the same number in Unicode, but 0x80 and 0x9F stand for U+20AC and U+0178, so a
    // plain widening of bytes would fail.
    EXPECT_EQ(text[0xE9], U'é');
    EXPECT_EQ(text[0x80], U'€');
    EXPECT_EQ(text[0x9F], U'Ÿ');
    // Every character of the page lies in the basic plane, one UTF-16 unit.
    EXPECT_EQ(rules::cp1252FromUtf16(std::u16string(text.begin(), text.end())), all);
}

TEST(Cp1252, TitlesFromUtf8KeepWhatTheCodePageHasAndMarkTheRest)
{
    EXPECT_EQ(rules::cp1252FromUtf8("Caf\xc3\xa9 \xe2\x82\xac"), "Caf\xe9 \x80");
    EXPECT_EQ(rules::cp1252FromUtf8("\xe4\xb8\x80!"), "?!");
    EXPECT_EQ(rules::cp1252FromUtf8("a\xff" "b\xc3"), "a?b?"); // malformed bytes and a cut sequence
}

} // namespace
