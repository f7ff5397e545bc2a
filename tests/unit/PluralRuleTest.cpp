/*
 * Checks PluralRule, which reads the number of forms and the plural expression from a catalogue's
 * header and then tells which form a count takes. fromHeader gives nothing for a header it cannot
 * read in full, so each test makes sure it has a rule before using it. form works the expression
 * out with C's precedence in unsigned 64-bit arithmetic, and gives nothing when that divides by
 * zero.
 */
#include "PluralRule.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Gives the empty result a name, so the rows below say why no form is expected.
constexpr std::optional<std::uint64_t> dividesByZero = std::nullopt;

struct RuleCase {
    const char* what;
    const char* header;
    std::uint64_t count;
    // A result that is not below the number of forms becomes form 0: with two forms, n=5 gives 0
    // and not 5. That is why rows about plain arithmetic declare 20 forms, which leaves a result
    // such as 7 or 9 visible.
    std::optional<std::uint64_t> form;

    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }
};

class PluralRuleForm : public testing::TestWithParam<RuleCase> {};

// Arithmetic wraps at 2 to the 64th: for n=1, n-2 is a huge number and so greater than 5, and
// 18446744073709551617 is read as 1. The sides that &&, || and ?: skip must not be worked out, or
// 10/n would divide by zero at n=0. A division by zero that is reached leaves no result, however
// deep it sits.
TEST_P(PluralRuleForm, IsTheOneCsArithmeticGives)
{
    const auto rule = rules::PluralRule::fromHeader(GetParam().header);
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->form(GetParam().count), GetParam().form);
}

// The grouping rows are chosen so that a wrong grouping gives another answer. 5-1-1 is 3 from the
// left but 5 from the right. 1 || 0 && 0 is 1, but would be 0 if || went first. !n+1 at n=0 is 2,
// while !(n+1) would be 0. 1 < 2 == 1 compares 1 with 1 and gives 1, but grouped the other way it
// would be 1 < 0, which is 0.
INSTANTIATE_TEST_SUITE_P(
    Expressions, PluralRuleForm,
    testing::Values(
        RuleCase{"product_binds_tighter_than_sum", "nplurals=20; plural=1+2*3;", 0, 7},
        RuleCase{"parentheses_group_first", "nplurals=20; plural=(1+2)*3;", 0, 9},
        RuleCase{"minus_groups_from_the_left", "nplurals=20; plural=n-1-1;", 5, 3},
        RuleCase{"division_groups_from_the_left", "nplurals=20; plural=12/2/3;", 0, 2},
        RuleCase{"remainder", "nplurals=20; plural=n%10;", 123, 3},
        RuleCase{"arithmetic_is_unsigned", "nplurals=2; plural=n-2 > 5;", 1, 1},
        RuleCase{"large_numbers_wrap", "nplurals=2; plural=18446744073709551617;", 0, 1},
        RuleCase{"choice_nests_to_the_right", "nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;", 2, 1},
        RuleCase{"choice_nests_to_the_right_last", "nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;", 3, 2},
        RuleCase{"choice_in_the_middle", "nplurals=4; plural=n>1 ? n>2 ? 3 : 2 : 1;", 2, 2},
        RuleCase{"or_binds_looser_than_and", "nplurals=2; plural=1 || 0 && 0;", 0, 1},
        RuleCase{"and_binds_looser_than_equality", "nplurals=2; plural=2 == 2 && 3 != 4;", 0, 1},
        RuleCase{"equality_binds_looser_than_comparison", "nplurals=2; plural=1 < 2 == 1;", 0, 1},
        RuleCase{"comparison_binds_looser_than_sum", "nplurals=2; plural=n+1 > 2;", 2, 1},
        RuleCase{"less_or_equal", "nplurals=2; plural=n<=4;", 4, 1},
        RuleCase{"greater_or_equal", "nplurals=2; plural=n>=4;", 3, 0},
        RuleCase{"less", "nplurals=2; plural=n<4;", 4, 0},
        RuleCase{"not_of_zero", "nplurals=2; plural=!n;", 0, 1},
        RuleCase{"not_binds_tightest", "nplurals=3; plural=!n+1;", 0, 2},
        RuleCase{"not_twice", "nplurals=2; plural=!!n;", 5, 1},
        RuleCase{"and_gives_one_for_true", "nplurals=9; plural=5 && 7;", 0, 1},
        RuleCase{"and_skips_its_right_side", "nplurals=2; plural=n!=0 && 10/n;", 0, 0},
        RuleCase{"or_skips_its_right_side", "nplurals=2; plural=n==0 || 10/n;", 0, 1},
        RuleCase{"choice_works_out_the_chosen_side_alone", "nplurals=2; plural=n==0 ? 0 : 10/n;", 0, 0},
        RuleCase{"division_by_zero", "nplurals=2; plural=n/0;", 3, dividesByZero},
        RuleCase{"remainder_by_zero", "nplurals=2; plural=n%(n-n);", 3, dividesByZero},
        RuleCase{"division_by_zero_deep_inside", "nplurals=2; plural=!(1 + (n ? 1/0 : 0));", 1, dividesByZero},
        RuleCase{"form_beyond_the_forms_is_the_first", "nplurals=2; plural=n;", 5, 0},
        RuleCase{"no_forms_is_always_the_first", "nplurals=0; plural=n;", 1, 0},
        RuleCase{"blanks_and_tabs", "nplurals=2;\tplural=\t n != 1 ;", 2, 1},
        RuleCase{"expression_ends_at_the_line_end", "nplurals=2; plural=n != 1\nX-Other: 1", 2, 1},
        RuleCase{"expression_ends_with_the_header", "nplurals=2; plural=n != 1", 1, 0},
        RuleCase{"forms_after_spaces", "nplurals=  3; plural=2;", 0, 2},
        RuleCase{"found_anywhere_in_the_header",
                 "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=n>1;\n", 2, 1},
        RuleCase{"plural_before_nplurals", "plural=n>1; nplurals=2;", 2, 1}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.what; });

struct BrokenCase {
    const char* what;
    // A std::string and not a C string, because one row has a zero byte in the middle.
    std::string header;

    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

class BrokenPluralRule : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPluralRule, IsNotRead)
{
    EXPECT_FALSE(rules::PluralRule::fromHeader(GetParam().header).has_value());
}

// Puts n into the given number of parentheses: a depth of 2 gives ((n)).
std::string nested(int depth)
{
    return "nplurals=2; plural=" + std::string(depth, '(') + "n" + std::string(depth, ')') + ";";
}

// Adds n to itself without parentheses, three terms giving n+n+n, so it tests the limit on length
// apart from the one on depth. The loop starts at 1 because the first n is already there.
std::string longSum(int terms)
{
    std::string expression = "nplurals=2; plural=n";
    for (int i = 1; i < terms; ++i)
        expression += "+n";
    return expression + ";";
}

// An expression must be read right to its end: "n != 1 junk", "1n" and "n)" begin well and are
// still refused. Single =, & and | are no operators here, and neither is a leading minus. The
// length 22 in the row with the zero byte counts 11 characters before it, the zero itself and 10
// after it; without the length the string would stop at the zero and the row would only repeat the
// one without an expression.
INSTANTIATE_TEST_SUITE_P(Headers, BrokenPluralRule,
                         testing::Values(BrokenCase{"no_header", ""},
                                         BrokenCase{"no_plural_forms", "Content-Type: text/plain; charset=UTF-8\n"},
                                         BrokenCase{"no_expression", "nplurals=2;"},
                                         BrokenCase{"no_number_of_forms", "plural=n != 1;"},
                                         BrokenCase{"number_of_forms_not_a_number", "nplurals=two; plural=n != 1;"},
                                         BrokenCase{"empty_expression", "nplurals=2; plural=;"},
                                         BrokenCase{"operand_missing", "nplurals=2; plural=n +;"},
                                         BrokenCase{"parenthesis_left_open", "nplurals=2; plural=(n;"},
                                         BrokenCase{"parenthesis_never_opened", "nplurals=2; plural=n);"},
                                         BrokenCase{"single_equals", "nplurals=2; plural=n = 1;"},
                                         BrokenCase{"single_ampersand", "nplurals=2; plural=n & 1;"},
                                         BrokenCase{"single_bar", "nplurals=2; plural=n | 1;"},
                                         BrokenCase{"unknown_variable", "nplurals=2; plural=x;"},
                                         BrokenCase{"not_equal_without_left_side", "nplurals=2; plural=!= 1;"},
                                         BrokenCase{"choice_without_else", "nplurals=2; plural=n ? 1;"},
                                         BrokenCase{"number_then_variable", "nplurals=2; plural=1n;"},
                                         BrokenCase{"unary_minus_is_not_c_of_gettext", "nplurals=2; plural=-n;"},
                                         BrokenCase{"trailing_text", "nplurals=2; plural=n != 1 junk;"},
                                         BrokenCase{"text_after_a_zero_is_not_read",
                                                    std::string("nplurals=2;\0 plural=n;", 22)},
                                         BrokenCase{"nested_deeper_than_any_language", nested(200)},
                                         BrokenCase{"longer_than_any_language", longSum(300)}),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.what; });

TEST(PluralRule, NestsAsDeepAsARealLanguageNeeds)
{
    // Twenty levels must be read and the 200 in the table above must not, so the limit on depth
    // may move only between these two.
    EXPECT_TRUE(rules::PluralRule::fromHeader(nested(20)).has_value());
}

TEST(PluralRule, CountsItsForms)
{
    const auto rule = rules::PluralRule::fromHeader("nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;");
    ASSERT_TRUE(rule.has_value());
    // The number comes from nplurals, not from counting the results in the expression.
    EXPECT_EQ(rule->forms(), 3u);
}

TEST(PluralRule, GermanicIsOneAgainstTheRest)
{
    const rules::PluralRule rule = rules::PluralRule::germanic();
    EXPECT_EQ(rule.forms(), 2u);
    EXPECT_EQ(rule.form(1), 0u);
    // Zero takes the second form, like every count other than one.
    EXPECT_EQ(rule.form(0), 1u);
    EXPECT_EQ(rule.form(2), 1u);
}

} // namespace
