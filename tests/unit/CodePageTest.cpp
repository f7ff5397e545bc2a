/*
 * Checks platform::CodePage against fixed tables in three groups: text that must convert to given
 * bytes and back, text that must be refused, and the names of the pages. Each group has a struct
 * for its rows, a test body that runs once for each row, and a list of rows. The expected bytes
 * are written out, so the tests do not depend on the converter they check.
 */
#include "CodePage.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One table for both builds: Windows' own conversion there, ICU's
// converters here, which must agree byte for byte with what the game reads.
struct CodePageCase {
    const char* name;
    unsigned codePage;
    std::string utf8;
    std::string bytes;
};

// googletest finds this function by the argument's type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CodePageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodePageText : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageText, GivesTheBytesOfThePageAndTheSameTextBack)
{
    const platform::CodePage codePage(GetParam().codePage);
    // encode gives an optional, so a refused text fails here as well as one with wrong bytes.
    EXPECT_EQ(codePage.encode(GetParam().utf8), GetParam().bytes);
    // Decoding starts from the expected bytes, not from the result above, so each direction is
    // checked on its own.
    EXPECT_EQ(codePage.decode(GetParam().bytes), GetParam().utf8);
}

// Some literals are split, as in "\x80" "1", because a hex escape takes every hex digit that
// follows it: "\x801" would be one escape too large for a char. The row for the upper control
// block runs through the bytes 0x80 to 0x9F in order; those the page leaves unassigned, such as
// 0x81 and 0x8D, must come back as U+0081 and U+008D. In the Japanese rows one character may take
// two bytes, as U+3042 does with 82 A0, or one, as half-width U+FF71 does with B1. The row names
// become test names and so hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pages, CodePageText,
    testing::Values(
        CodePageCase{"Empty", 1252, "", ""}, CodePageCase{"AsciiIsTheSameEverywhere", 1251, "Sv1", "Sv1"},
        CodePageCase{"WesternLatin1Letters", 1252, "K\u00f6r", "K\xF6r"},
        CodePageCase{"WesternEuroSign", 1252, "\u20ac" "1", "\x80" "1"},
        CodePageCase{"WesternTrademarkSign", 1252, "\u2122", "\x99"},
        // Bytes a page leaves unassigned stand for the control character of
        // their number, so any field reads back as it was.
        CodePageCase{"WesternUnassignedByte", 1252, "A\u0081", "A\x81"},
        CodePageCase{"WesternWholeUpperControlBlock", 1252,
                     "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f"
                     "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178",
                     "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
                     "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"},
        CodePageCase{"WesternLatin1Block", 1252, "\u00a0\u00bf\u00c0\u00d7\u00ff", "\xA0\xBF\xC0\xD7\xFF"},
        CodePageCase{"CyrillicWord", 1251, "\u043b\u043e\u0434", "\xEB\xEE\xE4"},
        CodePageCase{"CyrillicCapitalYo", 1251, "\u0401", "\xA8"},
        CodePageCase{"CyrillicUnassignedByte", 1251, "\u0098", "\x98"},
        CodePageCase{"CentralEuropean", 1250, "\u0141\u00f3d", "\xA3\xF3" "d"},
        CodePageCase{"Greek", 1253, "\u03a9\u03bc\u03ad", "\xD9\xEC\xDD"},
        CodePageCase{"Turkish", 1254, "\u011f\u0131\u015f", "\xF0\xFD\xFE"},
        CodePageCase{"Hebrew", 1255, "\u05e9\u05dc", "\xF9\xEC"},
        CodePageCase{"Arabic", 1256, "\u0633\u0644\u0627", "\xD3\xE1\xC7"},
        CodePageCase{"Baltic", 1257, "\u0105\u010d\u0117", "\xE0\xE8\xEB"},
        CodePageCase{"Vietnamese", 1258, "\u01a1\u01b0\u20ab", "\xF5\xFD\xFE"},
        CodePageCase{"Thai", 874, "\u0e44\u0e17\u0e22", "\xE4\xB7\xC2"},
        CodePageCase{"JapaneseTwoBytesACharacter", 932, "\u3042a", "\x82\xA0" "a"},
        // Its second byte is the one of the backslash.
        CodePageCase{"JapaneseWithABackslashByte", 932, "\u30bd", "\x83\x5C"},
        CodePageCase{"JapaneseHalfWidthKatakanaTakeOneByte", 932, "\uff71\uff72\uff73", "\xB1\xB2\xB3"},
        CodePageCase{"SimplifiedChinese", 936, "\u4e2d", "\xD6\xD0"},
        CodePageCase{"Korean", 949, "\ud55c", "\xC7\xD1"},
        CodePageCase{"TraditionalChinese", 950, "\u4e2d", "\xA4\xA4"},
        CodePageCase{"TraditionalChineseWithABackslashByte", 950, "\u8a31", "\xB3\x5C"},
        CodePageCase{"Utf8", 65001, "\u00e4", "\xC3\xA4"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that the page cannot hold in full; there are no expected bytes, since the whole text must
// be refused.
struct RefusedCase {
    const char* name;
    unsigned codePage;
    std::string utf8;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodePageRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(CodePageRefuses, TextWithACharacterItHasNoBytesFor)
{
    // An empty result is demanded, so neither a question mark nor a similar letter may stand in
    // for the missing character.
    EXPECT_EQ(platform::CodePage(GetParam().codePage).encode(GetParam().utf8), std::nullopt);
}

// One character without bytes is enough to refuse a text. U+1F600 lies above U+FFFF and takes two
// units in UTF-16, so a converter working unit by unit has to treat it as one character. The
// malformed rows end in 0xC3, the first byte of a two-byte sequence whose second byte is missing;
// the valid "a" before it must not be returned alone.
INSTANTIATE_TEST_SUITE_P(
    Text, CodePageRefuses,
    testing::Values(RefusedCase{"CyrillicInWestern", 1252, "\u0416"},
                    // Best fit would turn it into a plain "a".
                    RefusedCase{"LetterWithALookAlikeInWestern", 1252, "\u0101"},
                    RefusedCase{"GermanInCyrillic", 1251, "\u00e4\u00df"},
                    RefusedCase{"CyrillicInGreek", 1253, "\u0436"},
                    RefusedCase{"UmlautInThai", 874, "\u00e4"},
                    RefusedCase{"BeyondTheBasicPlaneInWestern", 1252, "\U0001F600"},
                    RefusedCase{"BeyondTheBasicPlaneInJapanese", 932, "\U0001F600"},
                    RefusedCase{"MalformedUtf8InWestern", 1252, "a\xC3"},
                    RefusedCase{"MalformedUtf8InJapanese", 932, "a\xC3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A page number and the name expected for it; what labels the row, while name is the value under
// test.
struct NameCase {
    const char* what;
    unsigned codePage;
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.what;
}

class CodePageName : public testing::TestWithParam<NameCase> {};

// The name alone: Windows puts the number in front, Wine does not.
TEST_P(CodePageName, IsTheOneWindowsGivesWithoutTheNumber)
{
    EXPECT_EQ(platform::CodePage(GetParam().codePage).name(), GetParam().name);
}

// A number that belongs to no known page, like 12345, must still give a usable object whose name
// is empty.
INSTANTIATE_TEST_SUITE_P(Pages, CodePageName,
                         testing::Values(NameCase{"Cyrillic", 1251, "ANSI Cyrillic"},
                                         NameCase{"Western", 1252, "ANSI Latin 1"},
                                         NameCase{"Japanese", 932, "ANSI/OEM Japanese Shift-JIS"},
                                         NameCase{"Utf8", 65001, "UTF-8"}, NameCase{"Unknown", 12345, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
