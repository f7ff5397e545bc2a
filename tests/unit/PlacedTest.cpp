/*
 * Checks placed, which puts values into a sentence at numbered marks such as %1$s, so that a
 * translation can change their order, and the English word source, which returns the program's own
 * texts unchanged and picks singular or plural by count.
 */
#include "Placed.h"
#include "Words.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct PlacedCase {
    // Shown through PrintTo only; this table passes no name function, so its tests are numbered.
    const char* what;
    const char* pattern;
    std::vector<std::string> values;
    std::string expected;

    friend void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.what; }
};

class Placed : public testing::TestWithParam<PlacedCase> {};

// The values are passed as a braced list, whose length is fixed when compiling, so each count
// needs its own call. The default reads three values: a case with more would lose the rest.
std::string placedFrom(const PlacedCase& c)
{
    switch (c.values.size()) {
    case 0:
        return rules::placed(c.pattern, {});
    case 1:
        return rules::placed(c.pattern, {c.values[0]});
    case 2:
        return rules::placed(c.pattern, {c.values[0], c.values[1]});
    default:
        return rules::placed(c.pattern, {c.values[0], c.values[1], c.values[2]});
    }
}

TEST_P(Placed, PutsEachValueWhereTheSentenceNamesIt)
{
    EXPECT_EQ(placedFrom(GetParam()), GetParam().expected);
}

// The sentence is read once from left to right. In "%%1$s" the first two signs become one percent
// sign and "1$s" is left as text. A value that itself contains "%2$s" is put in as it is. "%12$s"
// means the twelfth value, not the first followed by a 2, and a mark without a value stays
// visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placed,
    testing::Values(
        PlacedCase{"in_order", "%1$s belongs to %2$s.", {"FileManager.dll", "root"}, "FileManager.dll belongs to root."},
        PlacedCase{"reordered_by_a_translation", "%2$s gehört %1$s.", {"root", "FileManager.dll"},
                   "FileManager.dll gehört root."},
        PlacedCase{"repeated_placeholder", "make it writable for %1$s or give it to %1$s", {"ann"},
                   "make it writable for ann or give it to ann"},
        PlacedCase{"double_percent_is_one_percent_sign", "100%% of %1$s", {"it"}, "100% of it"},
        PlacedCase{"double_percent_before_a_digit_stays_text", "%%1$s", {"x"}, "%1$s"},
        PlacedCase{"missing_value_keeps_the_placeholder", "%1$s and %3$s", {"one", "two"}, "one and %3$s"},
        PlacedCase{"zero_is_no_placeholder", "%0$s", {"one"}, "%0$s"},
        PlacedCase{"lone_percent_at_the_end", "50%", {}, "50%"},
        PlacedCase{"placeholder_without_dollar_s_stays", "%1 and %1$d", {"one"}, "%1 and %1$d"},
        PlacedCase{"value_holding_a_placeholder_is_not_read_again", "%1$s, %2$s", {"%2$s", "b"}, "%2$s, b"},
        PlacedCase{"line_ends_kept", "%1$s\r\nBunkwick will now exit.", {"Gone. "},
                   "Gone. \r\nBunkwick will now exit."},
        PlacedCase{"two_digit_placeholder_past_the_list", "%12$s", {"a", "b", "c"}, "%12$s"},
        PlacedCase{"no_placeholders", "Save", {}, "Save"}));

TEST(EnglishWords, GiveBackTheEnglishTextItself)
{
    const rules::Words words = rules::englishWords();
    EXPECT_EQ(words.text("Browse..."), "Browse...");
}

TEST(EnglishWords, ChooseTheSingularForOneAlone)
{
    const rules::Words words = rules::englishWords();
    // Zero takes the plural in English. The mark stays in the text, since choosing the form does
    // not fill in the number.
    EXPECT_EQ(words.plural("%1$s folder", "%1$s folders", 0), "%1$s folders");
    EXPECT_EQ(words.plural("%1$s folder", "%1$s folders", 1), "%1$s folder");
    EXPECT_EQ(words.plural("%1$s folder", "%1$s folders", 2), "%1$s folders");
}

} // namespace
