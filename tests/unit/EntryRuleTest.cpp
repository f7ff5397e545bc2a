/*
 * Checks the two stages that judge a name typed by the user. checkEntry looks at the text and its
 * bytes in the game's code page while it is being edited, and says what to warn of and whether
 * Save is offered; checkSave applies the rules about dots, which must wait until Save. Each stage
 * has its own table of rows and one test body.
 */
#include "EntryRule.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;
using rules::NameRefusal;

namespace {

struct EntryCase {
    const char* what;
    std::string_view text;
    // The text's bytes in the game's code page, where they differ from it.
    std::string_view bytes;
    // Counts characters, not distinct kinds: "**" gives 2.
    std::size_t forbidden;
    // Stays None when forbidden or control characters, or an empty or unchanged name, are what
    // keeps Save off.
    NameRefusal refusal;
    bool saveEnabled;
    // Last and with a default, so that only the rows that expect a control character name it.
    bool control = false;

    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }
};

class EntryRule : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryRule, DecidesWhatANameOffers)
{
    // An empty bytes field means that the text is the same in the code page, as it is for plain
    // ASCII.
    const std::string_view bytes = GetParam().bytes.empty() ? GetParam().text : GetParam().bytes;
    // "SH3" is the name already stored, so a row that comes down to it must leave Save off.
    const rules::EntryCheck check = rules::checkEntry(GetParam().text, bytes, "SH3");
    EXPECT_EQ(check.forbiddenCount, GetParam().forbidden);
    EXPECT_EQ(check.controlCharacter, GetParam().control);
    EXPECT_EQ(check.refusal, GetParam().refusal);
    EXPECT_EQ(check.saveEnabled, GetParam().saveEnabled);
}

// Trailing blanks, which include spaces, tabs and zero bytes, are cut before judging, but leading
// ones stay: "NUL " is a device name and " NU" an ordinary one. The sv suffix keeps the zero bytes
// that a plain literal would end at. The limit is three bytes: U+3042 takes two, so with "a" it
// fits, and twice it makes four and is refused. A forbidden character is reported ahead of the
// length, so the same four bytes with "*" after them give a count of 1 and no refusal. The byte 5C
// inside U+30BD is no backslash, because forbidden characters are sought in the text.
INSTANTIATE_TEST_SUITE_P(
    Names, EntryRule,
    testing::Values(
        EntryCase{"new_name", "ABC", ""sv, 0, NameRefusal::None, true},
        EntryCase{"stored_name", "SH3", ""sv, 0, NameRefusal::None, false},
        EntryCase{"stored_name_with_trailing_blanks", "SH3\0"sv, ""sv, 0, NameRefusal::None, false},
        EntryCase{"only_blanks", " \0\t"sv, ""sv, 0, NameRefusal::None, false},
        EntryCase{"double_quote", "a\"", ""sv, 1, NameRefusal::None, false},
        EntryCase{"each_forbidden_character_counts", "\"|<", ""sv, 3, NameRefusal::None, false},
        EntryCase{"forbidden_character_before_a_device_name_check", "NU\"", ""sv, 1, NameRefusal::None, false},
        // Control characters: Windows makes no folder whose name holds one.
        EntryCase{"pasted_tab_inside", "A\tB", ""sv, 0, NameRefusal::None, false, true},
        EntryCase{"leading_tab", "\tAB", ""sv, 0, NameRefusal::None, false, true},
        EntryCase{"line_break", "A\nB", ""sv, 0, NameRefusal::None, false, true},
        EntryCase{"code_1", "\x01" "A", ""sv, 0, NameRefusal::None, false, true},
        EntryCase{"delete_code_127_is_no_blank", "AB\x7f", ""sv, 0, NameRefusal::None, false, true},
        EntryCase{"trailing_tab_is_trimmed_like_a_blank", "AB\t", ""sv, 0, NameRefusal::None, true},
        EntryCase{"several_control_characters_are_one_finding", "\t\x1f\x7f", ""sv, 0, NameRefusal::None, false,
                  true},
        EntryCase{"forbidden_and_control_characters_both_found", "*\tA", ""sv, 1, NameRefusal::None, false, true},
        EntryCase{"code_128_is_left_to_the_character_set", "A\u0080", "A\x80", 0, NameRefusal::None, true},
        EntryCase{"device_con", "CON", ""sv, 0, NameRefusal::DeviceName, false},
        EntryCase{"device_prn_lower_case", "prn", ""sv, 0, NameRefusal::DeviceName, false},
        EntryCase{"device_aux_mixed_case", "aUx", ""sv, 0, NameRefusal::DeviceName, false},
        EntryCase{"device_nul_with_a_trailing_blank", "NUL "sv, ""sv, 0, NameRefusal::DeviceName, false},
        EntryCase{"device_name_after_a_leading_space_is_ordinary", " NU", ""sv, 0, NameRefusal::None, true},
        EntryCase{"part_of_a_device_name_is_ordinary", "CO", ""sv, 0, NameRefusal::None, true},
        EntryCase{"other_three_letters", "COM", ""sv, 0, NameRefusal::None, true},
        EntryCase{"accented_letter_does_not_fold_to_a_device_name", "NU\u00cc", "NU\xcc", 0, NameRefusal::None, true},
        // The dot rules wait for Save, so that "A." can become "A.B".
        EntryCase{"dot_name_waits_for_save", "..", ""sv, 0, NameRefusal::None, true},
        EntryCase{"trailing_dot_waits_for_save", "AB.", ""sv, 0, NameRefusal::None, true},
        EntryCase{"dot_inside", "A.B", ""sv, 0, NameRefusal::None, true},
        EntryCase{"leading_dot", ".AB", ""sv, 0, NameRefusal::None, true},
        EntryCase{"two_leading_dots", "..A", ""sv, 0, NameRefusal::None, true},
        // Double-byte code pages: bytes count for the field, characters for
        // the forbidden ones.
        EntryCase{"two_characters_in_three_bytes", "\u3042a", "\x82\xA0" "a", 0, NameRefusal::None, true},
        EntryCase{"two_characters_in_four_bytes", "\u3042\u3042", "\x82\xA0\x82\xA0", 0, NameRefusal::TooManyBytes,
                  false},
        EntryCase{"backslash_byte_inside_a_character_is_no_backslash", "\u30bd", "\x83\x5C", 0, NameRefusal::None,
                  true},
        EntryCase{"forbidden_characters_counted_by_character", "\u3042**", "\x82\xA0**", 2, NameRefusal::None,
                  false},
        EntryCase{"forbidden_character_warned_of_before_the_length", "\u3042\u3042*", "\x82\xA0\x82\xA0*", 1,
                  NameRefusal::None, false},
        EntryCase{"trailing_blank_not_counted_in_the_bytes", "\u3042a ", "\x82\xA0" "a ", 0, NameRefusal::None,
                  true}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.what; });

// There are no bytes here: checkSave judges the text alone.
struct SaveCase {
    const char* what;
    std::string_view text;
    NameRefusal refusal;

    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.what; }
};

class SaveRule : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveRule, RefusesWhatWindowsWouldNotMakeAsShown)
{
    // Names such as ".." and "AB." appear in the table above with Save on, so this second check is
    // what stops them.
    EXPECT_EQ(rules::checkSave(GetParam().text), GetParam().refusal);
}

// Trailing blanks are cut here too, so ".. " counts as ".." and "A." with a zero byte after it
// ends in a dot. Only one or two dots alone are a DotName; three are refused for the last of them.
// The leading space of " ." is kept, so that name is not a lone dot but one with a trailing dot.
// Dots at the start or inside do no harm.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveRule,
    testing::Values(SaveCase{"one_dot", ".", NameRefusal::DotName},
                    SaveCase{"two_dots", "..", NameRefusal::DotName},
                    SaveCase{"two_dots_and_a_trailing_space", ".. ", NameRefusal::DotName},
                    SaveCase{"three_dots_end_in_a_dot", "...", NameRefusal::TrailingDot},
                    SaveCase{"trailing_dot", "AB.", NameRefusal::TrailingDot},
                    SaveCase{"trailing_dot_before_a_blank", "A.\0"sv, NameRefusal::TrailingDot},
                    SaveCase{"leading_space_and_a_dot", " .", NameRefusal::TrailingDot},
                    SaveCase{"dot_inside", "A.B", NameRefusal::None},
                    SaveCase{"leading_dot", ".AB", NameRefusal::None},
                    SaveCase{"two_leading_dots", "..A", NameRefusal::None},
                    SaveCase{"no_dot", "SH3", NameRefusal::None}),
    [](const testing::TestParamInfo<SaveCase>& info) { return info.param.what; });

} // namespace
