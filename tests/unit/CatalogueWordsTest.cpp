/*
 * Checks the words a program shows, looked up in a gettext catalogue built in memory or left in
 * English. rules::catalogueWords takes a function that supplies the catalogue's bytes, and the
 * tests cover found texts, missing texts, no catalogue, and when that function is called.
 */
#include "CatalogueWords.h"
#include "MadeUpMo.h"
#include "Words.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

// A catalogue of two entries as msgfmt writes one for German.
std::string germanCatalogue()
{
    MadeUpMo mo;
    // The entry with the empty key is the catalogue's header, which holds the plural rule. In a
    // plural entry a zero byte parts the forms, so those literals need the s suffix: without it
    // the string would end at "file".
    mo.entries = {{"", "Plural-Forms: nplurals=2; plural=(n != 1);\n"},
                  {"Cancel", "Abbrechen"},
                  {"file\0files"s, "Datei\0Dateien"s}};
    return mo.bytes();
}

TEST(CatalogueWords, TranslateWhatTheCatalogueHolds)
{
    const std::string bytes = germanCatalogue();
    // The function hands out a view into bytes, so bytes must stay alive as long as words may read
    // it.
    const rules::Words words = rules::catalogueWords([&bytes] { return std::string_view(bytes); });
    EXPECT_EQ(words.text("Cancel"), "Abbrechen");
    EXPECT_EQ(words.plural("file", "files", 1), "Datei");
    // The header's rule n != 1 gives 1 for a count of 3, which selects the second form.
    EXPECT_EQ(words.plural("file", "files", 3), "Dateien");
}

TEST(CatalogueWords, GiveTheEnglishOfWhatItLacks)
{
    const std::string bytes = germanCatalogue();
    const rules::Words words = rules::catalogueWords([&bytes] { return std::string_view(bytes); });
    EXPECT_EQ(words.text("Browse..."), "Browse...");
    EXPECT_EQ(words.plural("folder", "folders", 1), "folder");
    // Without an entry the English rule decides: only 1 takes the singular, so 0 gives "folders".
    EXPECT_EQ(words.plural("folder", "folders", 0), "folders");
}

TEST(CatalogueWords, WithoutACatalogueAreEnglish)
{
    const rules::Words words = rules::catalogueWords([] { return std::string_view(); });
    EXPECT_EQ(words.text("Cancel"), "Cancel");
    EXPECT_EQ(words.plural("file", "files", 1), "file");
    EXPECT_EQ(words.plural("file", "files", 2), "files");
}

TEST(CatalogueWords, LookForTheCatalogueOnceAndOnlyWhenFirstAsked)
{
    const std::string bytes = germanCatalogue();
    int looked = 0;
    const rules::Words words = rules::catalogueWords([&] {
        ++looked;
        return std::string_view(bytes);
    });
    // Copied before the first lookup, so that the count of 1 at the end shows that copies share
    // one loaded catalogue.
    const rules::Words copy = words;
    EXPECT_EQ(looked, 0);
    EXPECT_EQ(copy.plural("file", "files", 2), "Dateien");
    EXPECT_EQ(words.text("Cancel"), "Abbrechen");
    EXPECT_EQ(looked, 1);
}

TEST(EnglishWords, GiveTheTextAndEnglishPlurals)
{
    const rules::Words words = rules::englishWords();
    EXPECT_EQ(words.text("Cancel"), "Cancel");
    EXPECT_EQ(words.plural("file", "files", 1), "file");
    EXPECT_EQ(words.plural("file", "files", 0), "files");
    EXPECT_EQ(words.plural("file", "files", 2), "files");
}

TEST(Untranslated, IsTheTextItself)
{
    // constexpr makes the compiler prove that untranslated can be used in constant tables.
    static constexpr const char* kept = rules::untranslated("Save");
    EXPECT_STREQ(kept, "Save");
}

} // namespace
