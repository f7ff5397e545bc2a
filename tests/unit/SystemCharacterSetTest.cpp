/*
 * Holds the conversion between UTF-8 and the system's single-byte character set to two tables.
 * Pairs in the first are converted both ways, so a wrong mapping in either direction shows; texts
 * in the second must come back as std::nullopt, not as a near match or a placeholder.
 */
#include "SystemCharacterSet.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The test systems run with Windows-1252 as their single-byte character set,
// as Western Windows and the Linux build do.
struct CharacterCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing case is printed as raw bytes.
void PrintTo(const CharacterCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemCharacterSet : public testing::TestWithParam<CharacterCase> {};

TEST_P(SystemCharacterSet, GivesOneByteACharacterAndTheSameTextBack)
{
    EXPECT_EQ(platform::toSystemCharacterSet(GetParam().utf8), GetParam().bytes);
    EXPECT_EQ(platform::fromSystemCharacterSet(GetParam().bytes), GetParam().utf8);
}

// The literal is split after \x80 because a hex escape swallows the hex digits that follow:
// "\x801" would be one value too large for a char.
INSTANTIATE_TEST_SUITE_P(
    Text, SystemCharacterSet,
    testing::Values(CharacterCase{"Empty", "", ""}, CharacterCase{"Ascii", "Sv1", "Sv1"},
                    CharacterCase{"Latin1Letters", "K\xC3\xB6r", "K\xF6r"},
                    CharacterCase{"EuroSignFromThe0x80Block", "\xE2\x82\xAC" "1", "\x80" "1"},
                    CharacterCase{"TrademarkSign", "\xE2\x84\xA2", "\x99"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string utf8;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemCharacterSetRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(SystemCharacterSetRefuses, TextWithACharacterItHasNoByteFor)
{
    EXPECT_EQ(platform::toSystemCharacterSet(GetParam().utf8), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Text, SystemCharacterSetRefuses,
    testing::Values(RefusedCase{"Cyrillic", "\xD0\x96"},
                    // Best fit would turn it into a plain "a".
                    RefusedCase{"LetterWithALookAlike", "\xC4\x81"},
                    RefusedCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80"},
                    RefusedCase{"MalformedUtf8", "a\xC3"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
