/*
 * Checks that rules::commandLineArguments splits a raw command line by the rules Windows programs
 * follow for quotes and backslashes. Each row holds a whole line, program name included, and the
 * arguments expected after it.
 */
#include "CommandLineArguments.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

struct SplitCase {
    const char* what;
    std::string_view line;
    // The program name is never among these, so a line with nothing else gives an empty list.
    std::vector<std::string> arguments;

    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.what; }
};

class CommandLineArguments : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineArguments, AreSplitAsWindowsSplitsThem)
{
    EXPECT_EQ(rules::commandLineArguments(GetParam().line), GetParam().arguments);
}

// The name follows simpler rules than the arguments: a backslash before its closing quote does not
// escape the quote. In an argument, backslashes count only directly before a quote: one gives a
// plain quote, two give one backslash and a quote that opens or closes, and three give a backslash
// and a plain quote, so \\\"c becomes \"c. Two quotes inside a quoted part give one quote and end
// the part, so "a""b c" splits at the blank into a"b and c. No name function is passed, so the
// tests are numbered and what appears only as the printed value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineArguments,
    testing::Values(
        SplitCase{"NameAloneGivesNoArgument", R"(bunkwick.exe)", {}},
        SplitCase{"EmptyLineGivesNoArgument", "", {}},
        SplitCase{"TrailingBlanksGiveNoArgument", "bunkwick.exe \t ", {}},
        SplitCase{"QuotedNameWithSpacesIsSkippedWhole", R"("C:\Program Files\bunkwick.exe" D:\SH3)", {R"(D:\SH3)"}},
        SplitCase{"QuotedNameKeepsItsBackslashBeforeTheQuote", R"("C:\Tools\" arg)", {"arg"}},
        SplitCase{"ArgumentMayFollowTheNamesClosingQuote", R"("bunkwick.exe"next)", {"next"}},
        SplitCase{"UnclosedQuotedNameTakesTheWholeLine", R"("bunkwick.exe arg)", {}},
        SplitCase{"BlanksPartArguments", "b.exe  one\ttwo   three", {"one", "two", "three"}},
        SplitCase{"QuotedFolderWithSpacesIsOneArgument", R"(b.exe "C:\Ubisoft\Silent Hunter III")",
                  {R"(C:\Ubisoft\Silent Hunter III)"}},
        SplitCase{"QuotesMayStandInsideAnArgument", R"(b.exe C:\Silent" "Hunter\SH3)", {R"(C:\Silent Hunter\SH3)"}},
        SplitCase{"EmptyQuotesAreAnEmptyArgument", R"(b.exe "" x)", {"", "x"}},
        SplitCase{"BackslashesBeforeOtherCharactersStay", R"(b.exe a\\b\c\)", {R"(a\\b\c\)"}},
        SplitCase{"OddBackslashesBeforeAQuoteEscapeIt", R"(b.exe a\"b \\\"c)", {R"(a"b)", R"(\"c)"}},
        SplitCase{"EvenBackslashesBeforeAQuoteAreHalvedAndTheQuoteOpens", R"(b.exe "a\\" b)", {R"(a\)", "b"}},
        SplitCase{"TrailingBackslashOfAQuotedFolderMustBeDoubled", R"(b.exe "C:\SH3\" next)", {R"(C:\SH3" next)"}},
        SplitCase{"TwoQuotesInsideAQuotedPartGiveOneAndEndIt", R"(b.exe "a""b c")", {R"(a"b)", "c"}},
        SplitCase{"ThreeQuotesOutsideGiveOne", R"(b.exe """a b)", {R"("a)", "b"}},
        SplitCase{"UnclosedQuoteRunsToTheEnd", R"(b.exe "a b)", {"a b"}},
        SplitCase{"Utf8PassesWhole", "b.exe \"C:\\Игры\\SH3 \xe2\x80\x94 Ω\"", {"C:\\Игры\\SH3 \xe2\x80\x94 Ω"}}));

} // namespace
