/*
 * Runs the main window's form against a fake view and made-up services, and checks the text of the
 * current folder's label and its hint. A library image written to the temporary current folder
 * supplies the name SH3, which the form turns into a path through saveFolderPath and a state
 * through pathKind. Each test first sets what is on the made-up disk, then calls start(), then
 * reads the hint from the view. The services capture the fixture, so they see later changes to its
 * fields.
 */
#include "Main.h"

#include "CurrentFolderGuard.h"
#include "FakeMainWindow.h"
#include "FakeWriter.h"
#include "LibraryImage.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <map>

using namespace std::string_view_literals;

namespace {

// The hint of the current folder's label, with made-up places for the saved
// games: where the system would put the folder of each name, and which of
// those folders are there.
class SaveFolderHint : public testing::Test {
protected:
    // Declared before the guard, which needs its path; destruction runs in reverse, so the guard
    // goes first.
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    FakeWriter writer;
    MainServices services;
    FakeMainWindow view;
    // Ends in a slash because the name is appended as it is: "/home/player/Documents/" and "SH3"
    // give the key used in onDisk.
    std::optional<std::string> documents = "/home/player/Documents/";
    std::map<std::string, rules::PathKind> onDisk;
    std::vector<std::string> asked;
    // Last, so that it is destroyed before the view, boxes and services it was built with.
    std::unique_ptr<TfrmMain> form;

    SaveFolderHint()
    {
        services.windowTitles = [] { return std::vector<std::string>{}; };
        services.writeFile = [this](const rules::Words&, const std::string& n, std::string_view b, const rules::ExpectedBytes& e) {
            return writer(n, b, e);
        };
        services.saveFolderPath = [this](const std::string& name) -> std::optional<std::string> {
            // Noted before the answer, so a lookup counts even when no place is known.
            asked.push_back(name);
            return documents ? std::optional(*documents + name) : std::nullopt;
        };
        services.pathKind = [this](const std::string& path) {
            const auto found = onDisk.find(path);
            return found == onDisk.end() ? rules::PathKind::Missing : found->second;
        };
        folder.write("FileManager.dll", makeLibraryImage("SH3"sv));
    }

    void start()
    {
        // The view must know the form before FormCreate and FormActivate run.
        form = std::make_unique<TfrmMain>(view, boxes, services);
        view.form = form.get();
        form->FormCreate();
        form->FormActivate();
    }
};

TEST_F(SaveFolderHint, NamesTheWholeFolderAndThatItExists)
{
    onDisk["/home/player/Documents/SH3"] = rules::PathKind::Folder;
    start();
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\SH3");
    EXPECT_EQ(view.currentFolderHint(), "The game keeps its saved games in\n/home/player/Documents/SH3\nThat folder exists.");
}

TEST_F(SaveFolderHint, SaysWhenTheFolderIsNotThereYet)
{
    start();
    EXPECT_EQ(view.currentFolderHint(),
              "The game will keep its saved games in\n/home/player/Documents/SH3\nThat folder does not exist yet.");
}

TEST_F(SaveFolderHint, SaysWhenAFileTakesTheFoldersPlace)
{
    onDisk["/home/player/Documents/SH3"] = rules::PathKind::File;
    start();
    // Only this part of the wording is pinned, with the path and the message on adjoining lines.
    EXPECT_NE(view.currentFolderHint().find("/home/player/Documents/SH3\nA file of that name is there"),
              std::string::npos)
        << view.currentFolderHint();
}

TEST_F(SaveFolderHint, WithoutAKnownPlaceSaysItIsInMyDocumentsOfTheGamesWindows)
{
    documents.reset();
    start();
    // rfind from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(view.currentFolderHint().rfind("The game keeps its saved games in the folder SH3 in the My Documents "
                                           "folder of the Windows that runs it",
                                           0),
              0u)
        << view.currentFolderHint();
}

TEST_F(SaveFolderHint, FollowsTheNewNameAfterASave)
{
    // Only the old name's folder exists, so the hint can say "does not exist yet" only by looking
    // up the new name.
    onDisk["/home/player/Documents/SH3"] = rules::PathKind::Folder;
    start();
    view.type("Ünd");
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\Ünd");
    EXPECT_EQ(view.currentFolderHint(),
              "The game will keep its saved games in\n/home/player/Documents/Ünd\nThat folder does not exist yet.");
    // The place is asked for by the name as shown, never made.
    EXPECT_EQ(asked, (std::vector<std::string>{"Ünd"}));
}

TEST_F(SaveFolderHint, IsLookedUpOnlyWhenShownAndTellsTheDiskAsItIsThen)
{
    start();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(view.currentFolderHint(),
              "The game will keep its saved games in\n/home/player/Documents/SH3\nThat folder does not exist yet.");
    // The game has made its folder since.
    onDisk["/home/player/Documents/SH3"] = rules::PathKind::Folder;
    EXPECT_EQ(view.currentFolderHint(), "The game keeps its saved games in\n/home/player/Documents/SH3\nThat folder exists.");
    // One entry for each reading of the hint: the first answer is not kept.
    EXPECT_EQ(asked, (std::vector<std::string>{"SH3", "SH3"}));
}

TEST_F(SaveFolderHint, OutlivesTheWindowsBehaviour)
{
    start();
    // The services belong to the fixture, so they still answer once the form is gone.
    form.reset();
    EXPECT_EQ(view.currentFolderHint(),
              "The game will keep its saved games in\n/home/player/Documents/SH3\nThat folder does not exist yet.");
}

} // namespace
