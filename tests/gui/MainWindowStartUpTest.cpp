/*
 * Checks what the main window does between being shown and being ready: it looks for a running
 * game by window titles, looks for the library, reads it, and then either fills the name box,
 * locks it, or shows one message and closes. The fixture runs in a temporary current folder and
 * keeps the services as a member, so a test changes files, titles or the reader first and calls
 * start() afterwards. Message boxes are recorded, and their number and exact text are the main
 * evidence.
 */
#include "Main.h"

#include "CurrentFolderGuard.h"
#include "LibraryImage.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// The texts are compared whole, so the space and the \r\n in the middle belong to what is
// expected.
const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";
const std::string GameNotice = "FileManager.dll cannot be patched while SH3 is running. \r\nBunkwick will now exit.";

class MainWindowStartUp : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    // Changes made here count only for a window that start() creates afterwards.
    MainServices services;
    std::unique_ptr<TfrmMain> window;

    // Titles that do not belong to the game, so the check finds windows and still lets the start
    // go on.
    MainWindowStartUp() { services.windowTitles = [] { return std::vector<std::string>{"Desktop", "Terminal"}; }; }

    void setTitles(std::vector<std::string> titles)
    {
        // The lambda keeps its own copy of the titles, as the parameter is gone when the window
        // asks.
        services.windowTitles = [titles] { return titles; };
    }

    // Shows the window as the program does and lets its activation run.
    TfrmMain& start()
    {
        // A second call builds the new window first and then destroys the former one, so
        // references from an earlier start() must not be used any more.
        window = std::make_unique<TfrmMain>(services, boxes);
        window->show();
        QApplication::processEvents();
        return *window;
    }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.met)
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(MainWindowStartUp, ShowsTheNameStoredInTheLibrary)
{
    // The field holds AB and a zero byte; the name shown and returned ends before the zero.
    folder.write("FileManager.dll", makeLibraryImage("AB\0"sv));
    TfrmMain& w = start();
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edtFN->text(), "AB");
    EXPECT_EQ(w.Label2->text(), "Current save folder: My Documents\\AB");
    EXPECT_EQ(w.CurrentName(), "AB");
    EXPECT_EQ(w.FileImage(), makeLibraryImage("AB\0"sv));
    EXPECT_TRUE(w.edtFN->isEnabled());
    EXPECT_FALSE(w.btnSave->isEnabled());
}

TEST_F(MainWindowStartUp, ShowsANameInTheGamesCharacterSet)
{
    folder.write("FileManager.dll", makeLibraryImage("\xe9"
                                                     "A\0"sv));
    TfrmMain& w = start();
    EXPECT_EQ(w.edtFN->text(), QStringLiteral("\u00e9A"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Current save folder: My Documents\\\u00e9A"));
    EXPECT_EQ(w.CurrentName(), "\xe9"
                               "A");
}

struct RefusalCase {
    const char* what;
    std::vector<std::string> titles;
    // When false, no library is written and the box must stay empty.
    bool libraryPresent;
    std::string onlyBox;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class MainWindowRefusal : public MainWindowStartUp, public testing::WithParamInterface<RefusalCase> {};

TEST_P(MainWindowRefusal, ShowsOneBoxAndCloses)
{
    if (GetParam().libraryPresent)
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
    setTitles(GetParam().titles);
    TfrmMain& w = start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{GetParam().onlyBox});
    EXPECT_EQ(boxes.met.front().kind, MessageBoxes::Kind::Error);
    EXPECT_FALSE(w.isVisible());
    // The library is still read while the game runs; the program ends all the same.
    EXPECT_EQ(w.edtFN->text(), GetParam().libraryPresent ? "SH3" : "");
}

// A title counts when it begins with the game's name in any letter case, so "silenthunter3 -
// Mission 1" stops the start. With the game running and the library missing, only the notice about
// the game appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowRefusal,
    testing::Values(RefusalCase{"library_missing", {"Desktop"}, false, MissingNotice},
                    RefusalCase{"game_running", {"Desktop", "silenthunter3 - Mission 1"}, true, GameNotice},
                    RefusalCase{"game_running_and_library_missing", {"SilentHunter3"}, false, GameNotice},
                    RefusalCase{"no_windows_at_all_and_library_missing", {}, false, MissingNotice}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.what; });

TEST_F(MainWindowStartUp, AMissingLibraryNamesTheFolderSearchedAndWhereToStart)
{
    start();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    // The detail has to name the real folder, since starting from the wrong one is what the user
    // can put right.
    EXPECT_EQ(boxes.met[0].detail, "Bunkwick looked for it in " + folder.path()
                                       + ". Start Bunkwick from the game's folder, the one that holds FileManager.dll.");
}

TEST_F(MainWindowStartUp, TakesOnlyAnOrdinaryFileOfTheExactName)
{
    // Neither entry may count: the first differs in letter case, the second has the right name but
    // is a folder. Both can exist side by side only where the file system tells the cases apart.
    folder.write("filemanager.dll", makeLibraryImage("SH3"));
    folder.makeFolder("FileManager.dll/inside");
    TfrmMain& w = start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{MissingNotice});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowStartUp, ATitleThatOnlyLooksLikeTheGameDoesNotStopIt)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    // One has a space inside, one lacks the 3, and one has the name but not at its start.
    setTitles({"Silent Hunter3", "SILENTHUNTER", "About SilentHunter3"});
    TfrmMain& w = start();
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowStartUp, ALibraryTooShortForTheFieldCanNeitherBeEditedNorSaved)
{
    // A file that can be read but has no room for the name field is no reason to exit: no box
    // appears, and the label and its tool tip explain the locked state.
    folder.write("FileManager.dll", std::string(20, 'x'));
    TfrmMain& w = start();
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edtFN->text(), "");
    EXPECT_FALSE(w.edtFN->isEnabled());
    EXPECT_FALSE(w.btnSave->isEnabled());
    EXPECT_EQ(w.Label2->text(), "FileManager.dll cannot be changed.");
    EXPECT_FALSE(w.Label2->toolTip().isEmpty());
}

struct ReadFailureCase {
    const char* what;
    platform::FileReadResult::Status status;
    std::string onlyBox;

    friend void PrintTo(const ReadFailureCase& c, std::ostream* os) { *os << c.what; }
};

class MainWindowReadFailure : public MainWindowStartUp, public testing::WithParamInterface<ReadFailureCase> {};

TEST_P(MainWindowReadFailure, ShowsOneBoxAndKeepsTheWindowOpenButLocked)
{
    // The file has to exist, so that the start gets past looking for it and the failure comes from
    // the reader set below.
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    services.readFile = [](const std::string&) {
        // The same detail goes with both statuses; only a failed read may show it as the box's
        // text.
        return platform::FileReadResult{GetParam().status, {}, "Stream read error"};
    };
    TfrmMain& w = start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{GetParam().onlyBox});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.FileImage().empty());
    EXPECT_FALSE(w.edtFN->isEnabled());
    EXPECT_FALSE(w.btnSave->isEnabled());
}

// The text for a file that cannot be opened lacks the sentence about exiting, because here the
// window stays open.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowReadFailure,
    testing::Values(ReadFailureCase{"cannot_open", platform::FileReadResult::Status::OpenFailed,
                                    "FileManager.dll not found."},
                    ReadFailureCase{"short_read", platform::FileReadResult::Status::ReadFailed,
                                    "Stream read error"}),
    [](const testing::TestParamInfo<ReadFailureCase>& info) { return info.param.what; });

TEST_F(MainWindowStartUp, ActivationRunsOnlyOnce)
{
    TfrmMain& w = start();
    // No library was written, so the first activation has shown its notice and closed the window.
    ASSERT_EQ(boxes.met.size(), 1u);
    w.show();
    QApplication::processEvents();
    // Hiding and showing again would bring a second notice if the start work were tied to each
    // showing.
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(boxes.met.size(), 1u);
}

TEST_F(MainWindowStartUp, TheGameCheckLetsPendingEventsRunAfterEachWindow)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    // Tells an event that did not run from one that ran and found the box empty.
    QString textWhenEventRan = QStringLiteral("never ran");
    services.windowTitles = [&] {
        // Queued while the titles are being asked for, so it runs only when the check itself lets
        // events through. Run in time, it sees an empty box; run after the library was read, it
        // would see SH3.
        QMetaObject::invokeMethod(
            qApp, [&] { textWhenEventRan = window->edtFN->text(); }, Qt::QueuedConnection);
        return std::vector<std::string>{"Desktop"};
    };
    start();
    EXPECT_EQ(textWhenEventRan, "") << "a pending event must run during the check, before the library is read";
    EXPECT_EQ(window->edtFN->text(), "SH3");
}

TEST_F(MainWindowStartUp, CancelAndExitEndAtOnceEvenWithATypedName)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    TfrmMain& w = start();
    w.edtFN->setText("NEW");
    w.btnCancel->click();
    EXPECT_FALSE(w.isVisible());

    // The same folder with a new window, now for the menu's way out.
    TfrmMain& again = start();
    again.edtFN->setText("NEW");
    again.mnuExit->trigger();
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(boxes.met.empty());
    // A typed name that was not saved must be dropped without a question and without reaching the
    // file.
    EXPECT_EQ(folder.read("FileManager.dll"), makeLibraryImage("SH3"));
}

} // namespace
