#include "CommandLine.h"
#include "Main.h"

#include "CurrentFolderGuard.h"
#include "FakeMainWindow.h"
#include "HeldFile.h"
#include "LibraryImage.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"
#include "TextMessageBoxes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// A made-up language that shows where each text came from: every text in
// angle quotes, and one sentence whose placeholders it turns round, as a
// language with another word order would.
const std::map<std::string, std::string> Reordered = {
    {"Bunkwick was given %1$s, which names no folder or file. %2$s", "%2$s / %1$s"},
};

rules::Words madeUpWords()
{
    return {[](const char* english) {
                const auto found = Reordered.find(english);
                return "<" + (found == Reordered.end() ? std::string(english) : found->second) + ">";
            },
            [](const char* one, const char* other, unsigned long count) {
                return "<" + std::string(count == 1 ? one : other) + ">";
            }};
}

class MadeUpLanguage : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes{madeUpWords()};
    FakeMainWindow view;
    std::unique_ptr<TfrmMain> form;

    TfrmMain& start()
    {
        MainServices services;
        services.windowTitles = [] { return std::vector<std::string>{}; };
        services.loadedElsewhere = [](const std::string&) { return false; };
        // Where no Windows shows the folder, the hint names it in words alone.
        services.saveFolderPath = [](const std::string&) { return std::optional<std::string>(); };
        services.words = madeUpWords();
        form = std::make_unique<TfrmMain>(view, boxes, services);
        view.form = form.get();
        form->FormCreate();
        form->FormActivate();
        return *form;
    }
};

TEST_F(MadeUpLanguage, TheMainWindowsLabelAndHintAreInThePlayersWords)
{
    folder.write("FileManager.dll", makeLibraryImage("AB\0"sv));
    start();
    EXPECT_EQ(view.currentFolder, "<Current save folder: My Documents\\AB>");
    EXPECT_EQ(view.currentFolderHint().substr(0, 53), "<The game keeps its saved games in the folder AB in t");
}

// The reason and the notice that the program ends are translated each as a
// whole sentence, and the line still breaks the Windows way.
TEST_F(MadeUpLanguage, TheBoxOfAMissingLibraryIsInThePlayersWordsWholeSentenceBySentence)
{
    start();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "<<FileManager.dll not found.> \r\nBunkwick will now exit.>");
    EXPECT_EQ(boxes.met[0].detail, "<Bunkwick looked for it in this folder:\n" + folder.path()
                                       + "\n\nStart Bunkwick from the game's folder, the one that holds "
                                         "FileManager.dll.>");
    EXPECT_EQ(boxes.caption(MessageBoxes::Kind::Error), "<Error>");
    EXPECT_EQ(boxes.caption(MessageBoxes::Kind::Warning), "<Warning>");
    EXPECT_EQ(boxes.caption(MessageBoxes::Kind::Plain), "Bunkwick") << "the program's name is never translated";
}

TEST_F(MadeUpLanguage, AWarningOfATypedNameIsInThePlayersWords)
{
    folder.write("FileManager.dll", makeLibraryImage("AB\0"sv));
    start();
    view.type("A/");
    ASSERT_FALSE(boxes.met.empty());
    EXPECT_EQ(boxes.met.back().text, R"(<A folder name cannot contain any of the following characters: \/:*?"<>|>)");
}

// The system's refusal of a Save, written by the save layer and the
// platform's holding of the file, reaches the box in the player's words as
// the box's own sentences do. Held open here, the library is in use by
// another program on every system.
TEST_F(MadeUpLanguage, ARefusedSavesBoxIsInThePlayersWordsDownToTheSystemsRefusal)
{
    folder.write("FileManager.dll", makeLibraryImage("AB\0"sv));
    start();
    ASSERT_TRUE(boxes.met.empty());
    std::ifstream holder(folder.at("FileManager.dll"), std::ios::binary);
    ASSERT_TRUE(holder.is_open());
    const std::string refusal = platform::holdFile(madeUpWords(), "FileManager.dll").refusal;
    ASSERT_EQ(refusal.substr(0, 1), "<");
    EXPECT_NE(refusal, platform::holdFile(rules::englishWords(), "FileManager.dll").refusal);

    view.type("CD");
    view.pressSave();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "<FileManager.dll could not be written.>");
    EXPECT_EQ(boxes.met[0].detail, "<<The library on disk is unchanged. Close the game and any program that has the "
                                   "file open, make sure that FileManager.dll itself may be written, then press Save "
                                   "again.>\n\n("
                                       + refusal + ")>");
    EXPECT_EQ(folder.read("FileManager.dll"), makeLibraryImage("AB\0"sv));
}

TEST(MadeUpLanguageCommandLine, HelpIsInThePlayersWords)
{
    CommandLine::Services services;
    services.words = madeUpWords();
    const std::optional<std::string> help = CommandLine({"--help"}, services).printout();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->substr(0, 23), "<Usage: bunkwick [GAME]");
    EXPECT_EQ(help->back(), '>');
}

// A translation may put the sentence's names in any order: each lands where
// the translation puts it.
TEST(MadeUpLanguageCommandLine, ATranslationThatReordersThePlaceholdersGetsEachValueInItsPlace)
{
    CommandLine::Services services;
    services.words = madeUpWords();
    services.pathKind = [](const std::string&) { return rules::PathKind::Missing; };
    RecordingMessageBoxes boxes{madeUpWords()};
    EXPECT_FALSE(CommandLine({"nowhere"}, services).enterGameFolder(boxes));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].detail, "<<Give it the game's folder, the one that holds FileManager.dll, or the path of "
                                   "FileManager.dll itself, as its only argument; or start it without one from the "
                                   "game's folder.> / \"nowhere\">");
}

// Two or more arguments take the plural form the language has for the count.
TEST(MadeUpLanguageCommandLine, TheCountOfArgumentsTakesThePluralForm)
{
    CommandLine::Services services;
    services.words = madeUpWords();
    services.pathKind = [](const std::string&) { return rules::PathKind::Folder; };
    RecordingMessageBoxes boxes{madeUpWords()};
    EXPECT_FALSE(CommandLine({"one", "two"}, services).enterGameFolder(boxes));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].detail.substr(0, 47), "<Bunkwick was given 2 arguments: \"one\", \"two\". ");
}

TEST(MadeUpLanguageBoxes, APrintedBoxNamesItsKindInThePlayersWords)
{
    TextMessageBoxes notes(madeUpWords());
    notes.error("text");
    EXPECT_EQ(notes.text(), "<Error>: text\n");
}

} // namespace
