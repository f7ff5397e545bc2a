#include "EntryRule.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;
using rules::NameRefusal;

namespace {

struct EntryCase {
    const char* what;
    std::string_view text;
    std::size_t forbidden;
    NameRefusal refusal;
    bool saveEnabled;

    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }
};

class EntryRule : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryRule, DecidesWhatANameOffers)
{
    const rules::EntryCheck check = rules::checkEntry(GetParam().text, "SH3");
    EXPECT_EQ(check.forbiddenCount, GetParam().forbidden);
    EXPECT_EQ(check.refusal, GetParam().refusal);
    EXPECT_EQ(check.saveEnabled, GetParam().saveEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EntryRule,
    testing::Values(
        EntryCase{"new_name", "ABC", 0, NameRefusal::None, true},
        EntryCase{"stored_name", "SH3", 0, NameRefusal::None, false},
        EntryCase{"stored_name_with_trailing_blanks", "SH3\0"sv, 0, NameRefusal::None, false},
        EntryCase{"only_blanks", " \0\t"sv, 0, NameRefusal::None, false},
        EntryCase{"double_quote", "a\"", 1, NameRefusal::None, false},
        EntryCase{"each_forbidden_character_counts", "\"|<", 3, NameRefusal::None, false},
        EntryCase{"forbidden_character_before_a_device_name_check", "NU\"", 1, NameRefusal::None, false},
        EntryCase{"device_con", "CON", 0, NameRefusal::DeviceName, false},
        EntryCase{"device_prn_lower_case", "prn", 0, NameRefusal::DeviceName, false},
        EntryCase{"device_aux_mixed_case", "aUx", 0, NameRefusal::DeviceName, false},
        EntryCase{"device_nul_with_a_trailing_blank", "NUL "sv, 0, NameRefusal::DeviceName, false},
        EntryCase{"device_name_after_a_leading_space_is_ordinary", " NU", 0, NameRefusal::None, true},
        EntryCase{"part_of_a_device_name_is_ordinary", "CO", 0, NameRefusal::None, true},
        EntryCase{"other_three_letters", "COM", 0, NameRefusal::None, true},
        EntryCase{"accented_letter_does_not_fold_to_a_device_name", "NU\xcc", 0, NameRefusal::None, true},
        // The dot rules wait for Save, so that "A." can become "A.B".
        EntryCase{"dot_name_waits_for_save", "..", 0, NameRefusal::None, true},
        EntryCase{"trailing_dot_waits_for_save", "AB.", 0, NameRefusal::None, true},
        EntryCase{"dot_inside", "A.B", 0, NameRefusal::None, true},
        EntryCase{"leading_dot", ".AB", 0, NameRefusal::None, true},
        EntryCase{"two_leading_dots", "..A", 0, NameRefusal::None, true}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.what; });

struct SaveCase {
    const char* what;
    std::string_view text;
    NameRefusal refusal;

    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.what; }
};

class SaveRule : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveRule, RefusesWhatWindowsWouldNotMakeAsShown)
{
    EXPECT_EQ(rules::checkSave(GetParam().text), GetParam().refusal);
}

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
