/*
 * Checks which language the player's texts come out in and which folder the catalogues are taken
 * from. The first suite builds a German locale once, points the C library at it before each test
 * and restores the environment afterwards; each test gets its words through wordsFor, which
 * applies the settings before it loads them. The second suite needs no locale and only compares
 * paths below temporary folders.
 */
#include "linux/CatalogueFolder.h"
#include "linux/GettextWords.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A German locale built for the test alone, so that the machine needs none
// installed: LOCPATH points the C library at it.
class GermanLocale : public testing::Test {
protected:
    // Building the locale is slow, so it is done once for the suite. A failure is only noted here,
    // and SetUp then fails each test with the reason.
    static void SetUpTestSuite()
    {
        locales = new TemporaryFolder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (fs::path(locales->path()) / "de_DE.UTF-8").string() + "' 2>&1";
        built = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite()
    {
        delete locales;
        locales = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(built) << "localedef could not build de_DE.UTF-8: install the locales package";
        setenv("LOCPATH", locales->path().c_str(), 1);
    }
    void TearDown() override
    {
        // The environment and the C library's locale belong to the whole process, so later tests
        // would inherit the German settings. setlocale comes last because it reads LC_ALL as just
        // set.
        unsetenv("LANGUAGE");
        unsetenv("LOCPATH");
        setenv("LC_ALL", "C", 1);
        std::setlocale(LC_ALL, "");
    }

    // The player's settings, as the program reads them at start.
    static rules::Words wordsFor(const char* language, const char* locale)
    {
        // Both variables must be set before setlocale, which takes the locale from the environment
        // when given an empty name.
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", locale, 1);
        std::setlocale(LC_ALL, "");
        return platform::gettextWords(BUNKWICK_MADE_UP_CATALOGUES);
    }

    static inline TemporaryFolder* locales = nullptr;
    static inline bool built = false;
};

TEST_F(GermanLocale, ShowsTheGermanWordWhereTheCatalogueHasOne)
{
    const rules::Words words = wordsFor("de", "de_DE.UTF-8");
    EXPECT_EQ(words.text("Save"), "Speichern");
    EXPECT_EQ(words.text("Cancel"), "Cancel") << "a text the catalogue lacks stays English";
}

TEST_F(GermanLocale, ChoosesThePluralFormByTheCatalogueRule)
{
    const rules::Words words = wordsFor("de", "de_DE.UTF-8");
    const char* one = "It holds %1$s byte; the game's own library holds the name at byte %2$s. %3$s";
    const char* other = "It holds %1$s bytes; the game's own library holds the name at byte %2$s. %3$s";
    // The words come back with their placeholders unfilled. The numbers in them let the German
    // text put the third argument before the second. A count of 1 picks "Byte" and 3 picks
    // "Bytes".
    EXPECT_EQ(words.plural(one, other, 1), "Sie hat %1$s Byte; %3$s Die Bibliothek des Spiels hat den Namen bei Byte %2$s.");
    EXPECT_EQ(words.plural(one, other, 3), "Sie hat %1$s Bytes; %3$s Die Bibliothek des Spiels hat den Namen bei Byte %2$s.");
}

TEST_F(GermanLocale, TheCLocaleShowsEnglishWhateverLanguageSays)
{
    // gettext heeds LANGUAGE only when the locale is something other than C.
    const rules::Words words = wordsFor("de", "C");
    EXPECT_EQ(words.text("Save"), "Save");
}

TEST_F(GermanLocale, ALanguageWithoutCatalogueFallsBackToTheNextThenEnglish)
{
    // LANGUAGE is a list tried from left to right: pt_BR has no catalogue here, so de answers.
    // With pt_BR alone the English text is left, even though the locale is German.
    EXPECT_EQ(wordsFor("pt_BR:de", "de_DE.UTF-8").text("Save"), "Speichern");
    EXPECT_EQ(wordsFor("pt_BR", "de_DE.UTF-8").text("Save"), "Save");
}

// The build tree's own catalogues for a program run from it, wherever the
// program lies below the tree's top; the system's for any other.
TEST(CatalogueFolder, FindsTheBuildTreesLocaleFromTheExecutablesOwnPath)
{
    TemporaryFolder tree;
    const fs::path top = tree.path();
    // This file marks the top of a CMake build tree. The locale folder is never created, so the
    // answer must come from the path and this marker alone.
    std::ofstream(top / "CMakeCache.txt") << "made up\n";
    fs::create_directories(top / "src" / "qt");
    EXPECT_EQ(platform::catalogueFolder((top / "src" / "qt" / "bunkwick").string(), "/usr/share/locale"),
              (top / "locale").string());
    // A program at the top itself, not two folders below it, must find the same folder.
    EXPECT_EQ(platform::catalogueFolder((top / "bunkwick").string(), "/usr/share/locale"), (top / "locale").string());
}

TEST(CatalogueFolder, AnInstalledProgramUsesTheSystemsFolder)
{
    TemporaryFolder elsewhere;
    const fs::path bin = fs::path(elsewhere.path()) / "usr" / "bin";
    fs::create_directories(bin);
    // No folder made here holds a CMakeCache.txt, so the folder passed as the second argument
    // comes back unchanged.
    EXPECT_EQ(platform::catalogueFolder((bin / "bunkwick").string(), "/usr/share/locale"), "/usr/share/locale");
    EXPECT_EQ(platform::catalogueFolder("", "/usr/share/locale"), "/usr/share/locale");
}

} // namespace
