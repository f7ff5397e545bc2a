/*
 * Checks reading and patching the three-byte name field that sits at bytes 38520 to 38522 of a
 * library image. A shorter name is filled up with zero bytes when stored, and reading drops zeros,
 * spaces and control characters from the end only. The tests build their images with
 * makeLibraryImage, from the field's bytes and, where needed, a total length.
 */
#include "NameField.h"

#include "LibraryImage.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct ReadCase {
    const char* what;
    // A view made with the sv suffix keeps its length, so "A\0\0" has three bytes; a plain C
    // string would end at the first zero.
    std::string_view field;
    std::string expected;

    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }
};

class ReadNameField : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNameField, GivesTheStoredName)
{
    EXPECT_EQ(rules::readNameField(makeLibraryImage(GetParam().field)), GetParam().expected);
}

// The literal with \xe9 is split because a hex escape takes every hex digit that follows, and the
// A would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadNameField,
    testing::Values(ReadCase{"three_letters", "SH3"sv, "SH3"}, ReadCase{"two_letters_one_zero", "AB\0"sv, "AB"},
                    ReadCase{"one_letter_two_zeros", "A\0\0"sv, "A"},
                    ReadCase{"space_in_the_middle_is_kept", "A B"sv, "A B"},
                    ReadCase{"trailing_space_is_dropped", "AB "sv, "AB"},
                    ReadCase{"control_character_at_the_end_is_dropped", "AB\x1f"sv, "AB"},
                    ReadCase{"leading_space_is_kept", " AB"sv, " AB"},
                    ReadCase{"upper_half_byte_is_a_character", "\xe9"
                                                               "A\0"sv,
                             "\xe9"
                             "A"},
                    ReadCase{"all_zeros_is_empty", "\0\0\0"sv, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.what; });

TEST(ReadNameFieldOfShortImage, ReadsOnlyTheBytesThatExist)
{
    EXPECT_EQ(rules::readNameField(std::string(20, 'x')), "");
    EXPECT_EQ(rules::readNameField(std::string(38520, 'x')), "");
    // With 38522 bytes only two of the field's three exist: reading gives those two, but the image
    // does not count as holding the field. The smallest one that does has 38523 bytes.
    EXPECT_EQ(rules::readNameField(makeLibraryImage("SH3", 38522)), "SH");
    EXPECT_FALSE(rules::holdsNameField(makeLibraryImage("SH3", 38522)));
    EXPECT_TRUE(rules::holdsNameField(makeLibraryImage("SH3", 38523)));
}

struct PatchCase {
    const char* what;
    std::string_view name;
    std::string_view field;

    friend void PrintTo(const PatchCase& c, std::ostream* os) { *os << c.what; }
};

class PatchNameField : public testing::TestWithParam<PatchCase> {};

TEST_P(PatchNameField, ChangesOnlyTheFieldAndKeepsTheLength)
{
    const std::string before = makeLibraryImage("SH3");
    const std::string after = rules::patchNameField(before, GetParam().name);

    // Has to hold before the checks below, since substr throws when it starts past the end of a
    // shorter image.
    ASSERT_EQ(after.size(), before.size());
    // This and the next two checks cover the field, all before it and all after it, so together
    // they compare every byte.
    EXPECT_EQ(after.substr(rules::NameFieldIndex, 3), GetParam().field);
    EXPECT_EQ(after.substr(0, rules::NameFieldIndex), before.substr(0, rules::NameFieldIndex));
    EXPECT_EQ(after.substr(rules::NameFieldIndex + 3), before.substr(rules::NameFieldIndex + 3));
    // Reading gives the same name back because no name in the table ends in a space or control
    // character, which reading would drop.
    EXPECT_EQ(rules::readNameField(after), GetParam().name);
}

// The image starts out with "SH3", so storing "Q" must also clear the old H and 3, or the name
// would read "QH3".
INSTANTIATE_TEST_SUITE_P(Names, PatchNameField,
                         testing::Values(PatchCase{"one_letter_gets_two_zero_bytes", "Q", "Q\0\0"sv},
                                         PatchCase{"two_letters_get_one_zero_byte", "QZ", "QZ\0"sv},
                                         PatchCase{"three_letters_fill_the_field", "QZX", "QZX"sv},
                                         PatchCase{"leading_space_is_stored", " Q", " Q\0"sv}),
                         [](const testing::TestParamInfo<PatchCase>& info) { return info.param.what; });

TEST(PatchNameFieldRefuses, AnImageTooShortOrANameOutOfRange)
{
    // One byte too short for the field. The names refused below have zero and four bytes; one to
    // three are accepted.
    EXPECT_THROW(rules::patchNameField(std::string(38522, 'x'), "A"), std::invalid_argument);
    EXPECT_THROW(rules::patchNameField(makeLibraryImage("SH3"), ""), std::invalid_argument);
    EXPECT_THROW(rules::patchNameField(makeLibraryImage("SH3"), "ABCD"), std::invalid_argument);
}

} // namespace
