/*
 * Tests the reader of compiled gettext catalogues, rules::MoCatalogue, on bytes built in memory
 * and on one .mo file from disk. catalogue() gives a small well-formed MadeUpMo, which a test may
 * alter before bytes() turns it into a file image; broken cases instead overwrite the finished
 * bytes. Lookups by text() and plural() must then give the right translation or std::nullopt.
 */
#include "CatalogueFiles.h"
#include "MadeUpMo.h"

#include "MoCatalogue.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace std::string_literals;

namespace {

// An invented rule that reaches each of the three forms with a small number: 1 gives form 0, 2
// gives form 1, anything else form 2.
const std::string header = "Content-Type: text/plain; charset=UTF-8\n"
                           "Plural-Forms: nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;\n";

MadeUpMo catalogue(bool bigEndian = false)
{
    MadeUpMo mo;
    mo.bigEndian = bigEndian;
    // NUL parts the singular from the plural and one form from the next, and \x04 ends a context;
    // the s suffix keeps the NULs in the string. The header comes first, where tests change it
    // through entries[0], and the entries stand in byte order of their English text, the order a
    // .mo file needs for a binary search.
    mo.entries = {{"", header},
                  {"Cancel", "Abbrechen"},
                  {"Empty", ""},
                  {"file\0files"s, "one file\0two files\0many files"s},
                  {"menu\x04Open"s, "Öffnen"},
                  {"short\0shorts"s, "a short\0two shorts"s}};
    return mo;
}

TEST(MoCatalogue, ReadsBothByteOrders)
{
    for (const bool bigEndian : {false, true}) {
        const std::string bytes = catalogue(bigEndian).bytes();
        const rules::MoCatalogue read(bytes);
        EXPECT_EQ(read.text("Cancel"), "Abbrechen") << "big-endian: " << bigEndian;
        EXPECT_EQ(read.plural("file", 2), "two files") << "big-endian: " << bigEndian;
    }
}

TEST(MoCatalogue, TakesTheFormTheHeadersRuleGives)
{
    const std::string bytes = catalogue().bytes();
    const rules::MoCatalogue read(bytes);
    EXPECT_EQ(read.plural("file", 1), "one file");
    EXPECT_EQ(read.plural("file", 2), "two files");
    EXPECT_EQ(read.plural("file", 7), "many files");
}

TEST(MoCatalogue, AFormTheEntryLacksIsItsFirst)
{
    const std::string bytes = catalogue().bytes();
    // 9 asks for form 2, but this entry has just forms 0 and 1.
    EXPECT_EQ(rules::MoCatalogue(bytes).plural("short", 9), "a short");
}

TEST(MoCatalogue, FindsNoTextByTheNameOfAPluralsOtherForm)
{
    const std::string bytes = catalogue().bytes();
    EXPECT_EQ(rules::MoCatalogue(bytes).text("files"), std::nullopt);
}

TEST(MoCatalogue, FindsNoEntryWithAContextWithoutIt)
{
    const std::string bytes = catalogue().bytes();
    // The key in the file is "menu", \x04 and "Open"; a match on the tail alone would show a text
    // meant for another place.
    EXPECT_EQ(rules::MoCatalogue(bytes).text("Open"), std::nullopt);
}

TEST(MoCatalogue, EmptyTranslationIsNone)
{
    const std::string bytes = catalogue().bytes();
    // An empty translation is how a catalogue marks an untranslated text; passing it on would show
    // a blank.
    EXPECT_EQ(rules::MoCatalogue(bytes).text("Empty"), std::nullopt);
}

TEST(MoCatalogue, HeaderIsNoTranslationOfTheEmptyText)
{
    const std::string bytes = catalogue().bytes();
    // The header is stored under the empty key, so a plain search would return its lines as a
    // translation.
    EXPECT_EQ(rules::MoCatalogue(bytes).text(""), std::nullopt);
}

TEST(MoCatalogue, WithoutPluralFormsTakesOneAgainstTheRest)
{
    MadeUpMo mo = catalogue();
    // With no rule given, 1 takes form 0 and other counts form 1, so the third form stays out of
    // reach.
    mo.entries[0].second = "Content-Type: text/plain; charset=UTF-8\n";
    const std::string bytes = mo.bytes();
    const rules::MoCatalogue read(bytes);
    EXPECT_EQ(read.plural("file", 1), "one file");
    EXPECT_EQ(read.plural("file", 0), "two files");
    EXPECT_EQ(read.plural("file", 3), "two files");
}

TEST(MoCatalogue, RuleThatDividesByZeroGivesNone)
{
    MadeUpMo mo = catalogue();
    // For 2 this divides 2 by 0; for 4 it gives 4 / 2 = 2, the third form, which shows that the
    // rule itself was read.
    mo.entries[0].second = "Plural-Forms: nplurals=3; plural=n/(n-2);\n";
    const std::string bytes = mo.bytes();
    const rules::MoCatalogue read(bytes);
    EXPECT_EQ(read.plural("file", 2), std::nullopt);
    EXPECT_EQ(read.plural("file", 4), "many files");
}

TEST(MoCatalogue, LaterRevisionOfTheSameMajorIsRead)
{
    MadeUpMo mo = catalogue();
    // The high half is the major revision, 1, and the low half the minor, also 1.
    mo.revision = 0x00010001;
    const std::string bytes = mo.bytes();
    EXPECT_EQ(rules::MoCatalogue(bytes).text("Cancel"), "Abbrechen");
}

// A catalogue is data: one broken anywhere gives no translation, read
// within its bytes (the sanitizers of the Linux tests see any read beyond).
struct BrokenCase {
    const char* what;
    std::function<void(const MadeUpMo&, std::string&)> breakIt;

    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

class BrokenMoCatalogue : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMoCatalogue, GivesNoTranslation)
{
    const MadeUpMo mo = catalogue();
    std::string bytes = mo.bytes();
    GetParam().breakIt(mo, bytes);
    const rules::MoCatalogue read(bytes);
    EXPECT_EQ(read.text("Cancel"), std::nullopt);
    EXPECT_EQ(read.plural("file", 2), std::nullopt);
}

// Where entry `index` of the English texts (table 0) or translations
// (table 1) keeps its length and offset.
std::size_t entryAt(const MadeUpMo& mo, int table, std::size_t index)
{
    // An entry takes 8 bytes, a 32-bit length and then a 32-bit offset, which is why some cases
    // add 4.
    return (table == 0 ? MadeUpMo::originalsAt : mo.translationsAt()) + 8 * index;
}

// The header is seven 32-bit fields, 28 bytes, so 27 is one short; the revision is at 4, the
// number of texts at 8 and the two table offsets at 12 and 16. Values near the top of the range
// catch a check that adds in 32 bits: 0xFFFFFFF0 plus six entries of 8 bytes wraps to 0x20, which
// looks like a place inside the file.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BrokenMoCatalogue,
    testing::Values(
        BrokenCase{"no_bytes", [](const MadeUpMo&, std::string& b) { b.clear(); }},
        BrokenCase{"shorter_than_a_header", [](const MadeUpMo&, std::string& b) { b.resize(27); }},
        BrokenCase{"another_magic_number", [](const MadeUpMo&, std::string& b) { b[0] = 'X'; }},
        BrokenCase{"unknown_major_revision",
                   [](const MadeUpMo& mo, std::string& b) { mo.put(b, 4, 0x00020000); }},
        BrokenCase{"more_texts_than_the_bytes_hold",
                   [](const MadeUpMo& mo, std::string& b) { mo.put(b, 8, 0xFFFFFFFF); }},
        BrokenCase{"table_of_texts_beyond_the_end",
                   [](const MadeUpMo& mo, std::string& b) { mo.put(b, 12, 0xFFFFFFF0); }},
        BrokenCase{"table_of_translations_beyond_the_end",
                   [](const MadeUpMo& mo, std::string& b) { mo.put(b, 16, static_cast<std::uint32_t>(b.size())); }},
        BrokenCase{"every_text_beyond_the_end",
                   [](const MadeUpMo& mo, std::string& b) {
                       for (std::size_t i = 0; i < mo.entries.size(); ++i)
                           mo.put(b, entryAt(mo, 0, i) + 4, 0xFFFFFFF0);
                   }},
        BrokenCase{"every_text_longer_than_the_bytes",
                   [](const MadeUpMo& mo, std::string& b) {
                       for (std::size_t i = 0; i < mo.entries.size(); ++i)
                           mo.put(b, entryAt(mo, 0, i), 0xFFFFFFFF);
                   }},
        BrokenCase{"translations_beyond_the_end",
                   [](const MadeUpMo& mo, std::string& b) {
                       // Starts two bytes before the end, so a check of the offset alone passes
                       // and only offset plus length shows the overrun.
                       for (std::size_t i = 0; i < mo.entries.size(); ++i)
                           mo.put(b, entryAt(mo, 1, i) + 4, static_cast<std::uint32_t>(b.size()) - 2);
                   }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.what; });

// A catalogue cut short anywhere, as a broken download leaves it, gives
// either the translation or none, and reads nothing beyond its end.
TEST(MoCatalogue, CutShortAnywhereGivesTheTranslationOrNone)
{
    const std::string whole = fileBytes(catalogueFile(CATALOGUES, "ru"));
    // fileBytes gives an empty string for a file it cannot open, and the loop below would then
    // test nothing.
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(rules::MoCatalogue(whole).text("Cancel"), "Отмена");
    std::size_t translated = 0;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // A copy of its own size, so that a read beyond it is a fault.
        const std::unique_ptr<char[]> cut(new char[size]);
        std::copy_n(whole.data(), size, cut.get());
        const rules::MoCatalogue read(std::string_view(cut.get(), size));
        const auto text = read.text("Cancel");
        // 5 takes the third Russian form, so an answer by a wrong rule after the header is lost
        // would fail.
        const auto plural = read.plural("file", 5);
        EXPECT_TRUE(!text || *text == "Отмена") << size;
        EXPECT_TRUE(!plural || *plural == "файлов") << size;
        translated += text.has_value();
    }
    // Some cuts leave the text whole: the loop read real catalogues too.
    EXPECT_GT(translated, 0u);
}

} // namespace
