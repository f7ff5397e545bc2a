/*
 * Types into and clicks a shown main window that works on a FileManager.dll in a temporary folder,
 * then checks the name box, the warnings and the bytes left on disk. In both fixtures start()
 * writes a library holding "SH3", builds the window over it and shows it; a file that a test adds
 * is written before start(). Messages land in boxes.met instead of on the screen. The save tests
 * compare the whole file with rules::patchNameField applied to the same image, so a change to any
 * other byte fails.
 */
#include "QtMainWindow.h"

#include "CurrentFolderGuard.h"
#include "LibraryImage.h"
#include "NameField.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

using namespace std::string_view_literals;

namespace {

const std::string ForbiddenWarning = R"(A folder name cannot contain any of the following characters: \/:*?"<>|)";

// The window drawn by Qt over a made-up library; the behaviour itself is
// tested without a display.
class MainWindowEditing : public testing::Test {
protected:
    // The order of these members matters: the guard needs the folder's path, and the window refers
    // to boxes. Destruction runs in reverse, so the window goes first and the folder last.
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    std::unique_ptr<QtMainWindow> window;

    // The library is written before the window is built, so that the window starts with the stored
    // name "SH3" in its box. Call it once, at the start of a test; the reference stays valid as
    // long as the fixture's window.
    QtMainWindow& start()
    {
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
        MainServices services;
        // No titles at all, so the result does not depend on what else is open on the desktop.
        services.windowTitles = [] { return std::vector<std::string>{}; };
        // The Western code page, whatever the locale the tests run in.
        services.gameCodePage = [] { return platform::CodePage(1252); };
        window = std::make_unique<QtMainWindow>(services, boxes);
        window->show();
        QApplication::processEvents();
        return *window;
    }
};

TEST_F(MainWindowEditing, ARefusedCharacterEmptiesTheBoxAndLeavesItTheFocus)
{
    QtMainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.edtFN->clear();
    QTest::keyClicks(w.edtFN, "*");
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, ForbiddenWarning);
    EXPECT_EQ(w.edtFN->text(), "");
    EXPECT_EQ(w.focusWidget(), w.edtFN);
    EXPECT_FALSE(w.btnSave->isEnabled());
}

TEST_F(MainWindowEditing, TypingRightAfterStartReplacesTheStoredName)
{
    QtMainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.edtFN->hasFocus());
    // The selection is what makes the typing work: the box takes three characters, so with "SH3"
    // in it and nothing selected there would be no room for the "Q".
    EXPECT_EQ(w.edtFN->selectedText(), "SH3");
    QTest::keyClicks(w.edtFN, "Q");
    EXPECT_EQ(w.edtFN->text(), "Q");
    EXPECT_TRUE(w.btnSave->isEnabled());
}

// One reason for the name box to gain the focus, and whether its text should then be selected;
// what also serves as the test's name.
struct FocusCase {
    const char* what;
    Qt::FocusReason reason;
    bool selected;

    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.what; }
};

// The base fixture is already a testing::Test, so the parameter comes in through
// WithParamInterface and not TestWithParam, which would bring in a second one.
class NameBoxFocus : public MainWindowEditing, public testing::WithParamInterface<FocusCase> {};

TEST_P(NameBoxFocus, SelectsTheWholeTextUnlessClickedOrBackFromAMenu)
{
    QtMainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The box has the focus and a selection from the start. Both are taken away first, so what is
    // selected afterwards comes from the focus reason alone.
    w.btnReadme->setFocus();
    w.edtFN->deselect();
    ASSERT_FALSE(w.edtFN->hasFocus());
    w.edtFN->setFocus(GetParam().reason);
    ASSERT_TRUE(w.edtFN->hasFocus());
    EXPECT_EQ(w.edtFN->selectedText(), GetParam().selected ? "SH3" : "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, NameBoxFocus,
                         testing::Values(FocusCase{"window_activated", Qt::ActiveWindowFocusReason, true},
                                         FocusCase{"tab", Qt::TabFocusReason, true},
                                         FocusCase{"set_by_the_program", Qt::OtherFocusReason, true},
                                         FocusCase{"click", Qt::MouseFocusReason, false},
                                         FocusCase{"menu_closed", Qt::PopupFocusReason, false}),
                         [](const testing::TestParamInfo<FocusCase>& info) { return info.param.what; });

TEST_F(MainWindowEditing, TypingTakesAtMostThreeCharacters)
{
    QtMainWindow& w = start();
    w.edtFN->clear();
    QTest::keyClicks(w.edtFN, "ABCD");
    // The fourth key is dropped and does not replace an earlier character.
    EXPECT_EQ(w.edtFN->text(), "ABC");
    EXPECT_TRUE(w.btnSave->isEnabled());
}

} // namespace

namespace {

// The window with the real disk underneath.
class MainWindowOnDisk : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    std::unique_ptr<QtMainWindow> window;

    QtMainWindow& start()
    {
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
        MainServices services;
        services.windowTitles = [] { return std::vector<std::string>{}; };
        // The Western code page, whatever the locale the tests run in.
        services.gameCodePage = [] { return platform::CodePage(1252); };
        window = std::make_unique<QtMainWindow>(services, boxes);
        window->show();
        QApplication::processEvents();
        return *window;
    }
};

// The desktop's own opener, with nothing on the PATH to run.
TEST_F(MainWindowOnDisk, ReadmeWithNoOpenerOnThePathGivesOneWarning)
{
    TemporaryFolder emptyPath;
    // Copied into a string at once, since setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", emptyPath.path().c_str(), 1);
    // The file is there, so the warning can only be about opening it.
    folder.write("ReadMe.htm", "<html></html>");
    QtMainWindow& w = start();
    w.btnReadme->click();
    ::setenv("PATH", savedPath.c_str(), 1);
    // Checked with no wait: when no opener can be found, the warning has to come before click()
    // returns.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    EXPECT_NE(boxes.met[0].detail.find("xdg-utils"), std::string::npos) << boxes.met[0].detail;
}

// The desktop's opener that takes its time and then refuses: the window goes
// on with its events while it runs, and meets the refusal once.
TEST_F(MainWindowOnDisk, ReadmeRefusedLaterLeavesTheWindowFreeAndWarnsOnce)
{
    TemporaryFolder opener;
    opener.write("xdg-open",
                 "#!/bin/sh\n"
                 ": > '" + opener.at("started") + "'\n"
                 "while [ ! -e '" + opener.at("go") + "' ]; do /bin/sleep 0.01; done\n"
                 "exit 3\n",
                 0755);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", opener.path().c_str(), 1);
    folder.write("ReadMe.htm", "<html></html>");
    QtMainWindow& w = start();
    w.btnReadme->click();
    ::setenv("PATH", savedPath.c_str(), 1);

    bool timerRan = false;
    // A timer of zero length fires on the next turn of the event loop, and the script cannot have
    // ended by then, as "go" is not yet written.
    QTimer::singleShot(0, &w, [&] { timerRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerRan; })) << "the window handles its events";
    // Shows that the script is running, so the empty list of messages below belongs to an opener
    // at work and not to one that has yet to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(opener.at("started")); }));
    EXPECT_TRUE(boxes.met.empty());
    // Lets the script go on to its exit with 3, the status looked for in the warning's detail.
    opener.write("go", "");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.met.empty(); }, 10000));
    // Whatever else the opener's thread sent would come before this.
    bool drained = false;
    // Gives a second warning 50 ms to turn up before the count is checked.
    QTimer::singleShot(50, &w, [&] { drained = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return drained; }));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    EXPECT_NE(boxes.met[0].detail.find("status 3"), std::string::npos) << boxes.met[0].detail;
}

TEST_F(MainWindowOnDisk, SaveChangesExactlyTheFieldOfTheLibrary)
{
    QtMainWindow& w = start();
    w.edtFN->setText("AB");
    w.btnSave->click();
    EXPECT_TRUE(boxes.met.empty());
    // The expected file is built from the same starting image, so the comparison covers the bytes
    // around the name as well.
    EXPECT_EQ(folder.read("FileManager.dll"), rules::patchNameField(makeLibraryImage("SH3"), "AB"));
}

// Typed key by key, the name passes through "é." on its way, and reaches the
// disk as the game's bytes.
TEST_F(MainWindowOnDisk, ANameTypedKeyByKeyIsSavedAsTheGamesBytes)
{
    QtMainWindow& w = start();
    w.edtFN->clear();
    // QTest types ASCII alone; each key is sent as the keyboard would.
    for (const QChar character : QStringLiteral("\u00e9.\u20ac")) {
        // The key code says nothing about the character; the box takes it from the event's text.
        // sendEvent delivers at once, so no wait is needed before the next key.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(w.edtFN, &key);
    }
    ASSERT_TRUE(w.btnSave->isEnabled());
    w.btnSave->click();
    EXPECT_TRUE(boxes.met.empty());
    // In code page 1252 "é" is the byte E9 and "€" is 80, so the three characters typed fill three
    // bytes.
    EXPECT_EQ(folder.read("FileManager.dll"), rules::patchNameField(makeLibraryImage("SH3"), "\xe9.\x80"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Current save folder: My Documents\\\u00e9.\u20ac"));
}

TEST_F(MainWindowOnDisk, ALibraryHeldOpenIsWrittenOnlyOnceItIsReleased)
{
    QtMainWindow& w = start();
    w.edtFN->setText("NEW");
    {
        // Open for reading until the closing brace, so the first click meets a file in use and the
        // second, after the block, a free one.
        std::ifstream holder(folder.at("FileManager.dll"));
        ASSERT_TRUE(holder.is_open());
        w.btnSave->click();
    }
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll could not be written.");
    EXPECT_EQ(folder.read("FileManager.dll"), makeLibraryImage("SH3"));
    // Save stays enabled after the failure, so the same name can be tried again without typing.
    EXPECT_TRUE(w.btnSave->isEnabled());

    w.btnSave->click();
    // Still the one message from the first click: the second save raised none.
    EXPECT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(folder.read("FileManager.dll"), rules::patchNameField(makeLibraryImage("SH3"), "NEW"));
    EXPECT_FALSE(w.btnSave->isEnabled());
}

} // namespace
