/*
 * Drives the main window through typing, focus, saving and the readme button, and checks what it
 * shows, offers and writes. Most tests use a fixture that puts a library image into a temporary
 * current folder, replaces the writer and the document opener with recording ones, and shows the
 * window. A second fixture leaves those two services at their defaults, so that saves reach the
 * real file. In both, start() has to come before the window is used, and message boxes are
 * collected in boxes.met instead of being shown.
 */
#include "Main.h"

#include "CurrentFolderGuard.h"
#include "LibraryImage.h"
#include "NameField.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// These texts are compared in full with what the boxes say, so a change of wording in the window
// has to be made here too. The raw literal keeps the backslash and the double quote as plain
// characters.
const std::string ForbiddenWarning = R"(A folder name cannot contain any of the following characters: \/:*?"<>|)";
const std::string DeviceNameWarning = "CON, PRN, AUX and NUL cannot be folder names, in any letter case: Windows "
                                      "keeps these names for devices. Type another name.";
const std::string DotNameWarning = "A folder name cannot be \".\" or \"..\": Windows uses these for a folder itself "
                                   "and for the one above it. Type another name.";
const std::string TrailingDotWarning = "A folder name cannot end with a dot: Windows leaves the dot out, so the game "
                                       "would use another folder than the one shown. Type another name.";
const std::string CharacterSetWarning =
    "A folder name can hold only characters of the Western European (Windows-1252) character set, "
    "which the game stores. Type the name again without the others.";

// Stands in for the disk: remembers every write, and answers as told.
struct FakeWriter {
    struct Write {
        std::string name;
        std::string bytes;
        // The whole file the caller believes to be on disk, rebuilt from the expectation it
        // passed.
        std::string expectedOnDisk;
    };
    std::vector<Write> writes;
    // Returned for every write until a test changes it; the default value stands for a write that
    // succeeded.
    platform::FileWriteResult answer;

    platform::FileWriteResult operator()(const std::string& name, std::string_view bytes,
                                         const platform::ExpectedContent& expected)
    {
        std::string onDisk(expected.content);
        // An expectation is some content plus the bytes that differ from it at one place. If the
        // content holds "NEW" in the name field and changedBytes is "SH3" at that index, the
        // result is the library with SH3 in it. As many bytes are replaced as are put in, so the
        // length stays the same; a changedAt beyond the end would throw.
        onDisk.replace(expected.changedAt, expected.changedBytes.size(), expected.changedBytes);
        // Both are stored as strings of their own, because the views need not outlive the call.
        writes.push_back({name, std::string(bytes), onDisk});
        return answer;
    }
};

class MainWindowEditing : public testing::Test {
protected:
    TemporaryFolder folder;
    // Declared after the folder because it is built from its path. Members are destroyed in
    // reverse order, so the guard also ends while the folder still exists.
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    FakeWriter writer;
    std::vector<std::string> opened;
    // Success without a detail, unless a test sets something else.
    platform::DefaultProgramResult openAnswer{true, {}};
    // Declared last and therefore destroyed first, while the boxes, the writer and the list of
    // opened documents that it reaches are still alive.
    std::unique_ptr<TfrmMain> window;

    TfrmMain& start(std::string_view field = "SH3")
    {
        // An empty field writes no library at all, which lets a test put a file of its own there
        // beforehand.
        if (!field.empty())
            folder.write("FileManager.dll", makeLibraryImage(field));
        MainServices services;
        // No windows are open as far as the window can tell, so a running game on the tester's
        // desktop cannot stop it.
        services.windowTitles = [] { return std::vector<std::string>{}; };
        // Captures the fixture and not the answer, so a test can change writer.answer between two
        // presses of the same window. The opener below works the same way with openAnswer.
        services.writeFile = [this](const std::string& n, std::string_view b, const platform::ExpectedContent& e) {
            return writer(n, b, e);
        };
        services.openDocument = [this](const std::string& name) {
            opened.push_back(name);
            return openAnswer;
        };
        window = std::make_unique<TfrmMain>(services, boxes);
        window->show();
        // The library is read while pending events run, not in the constructor. Without this call
        // the name box would still be empty when the test goes on.
        QApplication::processEvents();
        return *window;
    }

    std::size_t warningsMet() const
    {
        // Counts warnings only; an error box would be missed here and has to be checked through
        // boxes.met.
        return static_cast<std::size_t>(std::count_if(boxes.met.begin(), boxes.met.end(), [](const auto& box) {
            return box.kind == MessageBoxes::Kind::Warning;
        }));
    }
};

struct EntryCase {
    const char* what;
    QString entered;
    std::size_t warnings;
    // What is left in the box: a refused entry is cleared, an accepted one stays as typed, spaces
    // included.
    QString boxAfter;
    bool saveEnabled;
    // Has a default because most refusals in the table are about forbidden characters; it is not
    // looked at when no box is expected.
    std::string warning = ForbiddenWarning;

    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }
};

class EntryRule : public MainWindowEditing, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryRule, DecidesWhetherSaveIsOffered)
{
    TfrmMain& w = start();
    ASSERT_EQ(w.CurrentName(), "SH3");
    // Sets the whole text at once, so the rule meets the finished entry and not one letter after
    // another.
    w.edtFN->setText(GetParam().entered);
    EXPECT_EQ(warningsMet(), GetParam().warnings);
    EXPECT_EQ(w.edtFN->text(), GetParam().boxAfter);
    EXPECT_EQ(w.btnSave->isEnabled(), GetParam().saveEnabled);
    // With several warnings, each of them has to carry the same text.
    for (const auto& box : boxes.met)
        EXPECT_EQ(box.text, GetParam().warning);
    // After a refusal the user must be able to type again at once, so the name box has to have the
    // focus.
    if (GetParam().warnings > 0) {
        EXPECT_EQ(w.focusWidget(), w.edtFN);
    }
    // Entering a name alone must not write; only the button does.
    EXPECT_TRUE(writer.writes.empty());
}

// Save is offered when the entry, without its trailing spaces, is not empty and differs from the
// stored name. "AB " counts as AB and is offered, three spaces count as nothing, and " SH" is a
// new name because leading spaces count. Forbidden characters are warned of one by one: "a*?"
// gives two boxes, "\/:" three. The other refusals give one box for the whole entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryRule,
    testing::Values(EntryCase{"same_name_offers_nothing", "SH3", 0, "SH3", false},
                    EntryCase{"same_letters_in_lower_case_differ", "sh3", 0, "sh3", true},
                    EntryCase{"only_spaces_offer_nothing", "   ", 0, "   ", false},
                    EntryCase{"empty_box_offers_nothing", "", 0, "", false},
                    EntryCase{"leading_space_makes_a_new_name", " SH", 0, " SH", true},
                    EntryCase{"trailing_space_does_not_count", "AB ", 0, "AB ", true},
                    EntryCase{"one_asterisk_is_refused", "*", 1, "", false},
                    EntryCase{"each_forbidden_character_is_warned_of", "a*?", 2, "", false},
                    EntryCase{"all_three_forbidden", "\\/:", 3, "", false},
                    EntryCase{"double_quote_is_refused", "a\"", 1, "", false},
                    EntryCase{"device_name_in_any_case_is_refused", "nUl", 1, "", false, DeviceNameWarning},
                    EntryCase{"dot_names_are_refused", "..", 1, "", false, DotNameWarning},
                    EntryCase{"trailing_dot_is_refused", "AB.", 1, "", false, TrailingDotWarning},
                    EntryCase{"dot_inside_is_accepted", "A.B", 0, "A.B", true},
                    EntryCase{"character_outside_the_games_set_is_refused", QStringLiteral("A\u4e00"), 1, "", false,
                              CharacterSetWarning},
                    EntryCase{"accented_letter_is_accepted", QStringLiteral("\u00e9t\u00e9"), 0,
                              QStringLiteral("\u00e9t\u00e9"), true}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.what; });

TEST_F(MainWindowEditing, TypingRightAfterStartReplacesTheStoredName)
{
    TfrmMain& w = start();
    // A widget has keyboard focus only in the active window, so the focus checks would be
    // unreliable before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.edtFN->hasFocus());
    EXPECT_EQ(w.edtFN->selectedText(), "SH3");
    // The stored name is selected, so one key replaces all of it: the box holds "Q" and not
    // "SH3Q", which the limit of three characters would not let in anyway.
    QTest::keyClicks(w.edtFN, "Q");
    EXPECT_EQ(w.edtFN->text(), "Q");
    EXPECT_TRUE(w.btnSave->isEnabled());
}

struct FocusCase {
    const char* what;
    Qt::FocusReason reason;
    bool selected;

    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.what; }
};

class NameBoxFocus : public MainWindowEditing, public testing::WithParamInterface<FocusCase> {};

TEST_P(NameBoxFocus, SelectsTheWholeTextUnlessClickedOrBackFromAMenu)
{
    TfrmMain& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // At the start the name box already has the focus and a full selection. Both are taken away
    // first, or the check at the end would pass without the focus change doing anything.
    w.btnReadme->setFocus();
    w.edtFN->deselect();
    ASSERT_FALSE(w.edtFN->hasFocus());
    w.edtFN->setFocus(GetParam().reason);
    ASSERT_TRUE(w.edtFN->hasFocus());
    // Nothing was selected before, so for the other two reasons the selection has to stay empty.
    EXPECT_EQ(w.edtFN->selectedText(), GetParam().selected ? "SH3" : "");
}

// A click places the cursor and a closing menu returns to where the user was, so a new selection
// would disturb both; the other ways in select the whole text, ready to be typed over.
INSTANTIATE_TEST_SUITE_P(Reasons, NameBoxFocus,
                         testing::Values(FocusCase{"window_activated", Qt::ActiveWindowFocusReason, true},
                                         FocusCase{"tab", Qt::TabFocusReason, true},
                                         FocusCase{"set_by_the_program", Qt::OtherFocusReason, true},
                                         FocusCase{"click", Qt::MouseFocusReason, false},
                                         FocusCase{"menu_closed", Qt::PopupFocusReason, false}),
                         [](const testing::TestParamInfo<FocusCase>& info) { return info.param.what; });

TEST_F(MainWindowEditing, TypingTakesAtMostThreeCharacters)
{
    TfrmMain& w = start();
    // Empties the box first, so that the limit is met by the typed letters alone: A, B and C fill
    // it and D is dropped.
    w.edtFN->clear();
    QTest::keyClicks(w.edtFN, "ABCD");
    EXPECT_EQ(w.edtFN->text(), "ABC");
    EXPECT_TRUE(w.btnSave->isEnabled());
}

TEST_F(MainWindowEditing, ANameEqualToTheStoredOneWithATrailingSpaceOffersNothing)
{
    // The sv suffix keeps the zero byte, so the field is given as three bytes. The stored name is
    // then SH, and "SH " equals it once the trailing space is left out.
    TfrmMain& w = start("SH\0"sv);
    w.edtFN->setText("SH ");
    EXPECT_FALSE(w.btnSave->isEnabled());
}

TEST_F(MainWindowEditing, SavingOneLetterWritesItWithTwoZeroBytesAndShowsItReadBack)
{
    TfrmMain& w = start();
    // The same image that start() wrote, built again to compare with.
    const std::string before = makeLibraryImage("SH3");
    w.edtFN->setText("Q");
    ASSERT_TRUE(w.btnSave->isEnabled());
    w.btnSave->click();

    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(writer.writes[0].name, "FileManager.dll");
    // The writer must be told the content as it was read, so that it can notice a change made by
    // another program in between.
    EXPECT_EQ(writer.writes[0].expectedOnDisk, before);
    EXPECT_EQ(writer.writes[0].bytes, rules::patchNameField(before, "Q"));
    // A short name is filled up with zero bytes, so nothing of the old one remains: without them,
    // Q over SH3 would leave "QH3". The sv suffix makes the zeros part of the comparison.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "Q\0\0"sv);
    EXPECT_EQ(w.FileImage(), writer.writes[0].bytes);
    EXPECT_EQ(w.CurrentName(), "Q");
    EXPECT_EQ(w.edtFN->text(), "Q");
    EXPECT_EQ(w.Label2->text(), "Current save folder: My Documents\\Q");
    // After a save the typed and the stored name are equal again, so there is nothing left to
    // offer.
    EXPECT_FALSE(w.btnSave->isEnabled());
    EXPECT_TRUE(boxes.met.empty());
}

TEST_F(MainWindowEditing, ALeadingSpaceIsStoredAndShown)
{
    TfrmMain& w = start();
    w.edtFN->setText(" AB");
    w.btnSave->click();
    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), " AB");
    EXPECT_EQ(w.edtFN->text(), " AB");
    EXPECT_EQ(w.Label2->text(), "Current save folder: My Documents\\ AB");
}

TEST_F(MainWindowEditing, ANameInTheGamesCharacterSetIsStoredAsItsBytes)
{
    TfrmMain& w = start();
    w.edtFN->setText(QStringLiteral("\u00e9\u20ac"));
    w.btnSave->click();
    ASSERT_EQ(writer.writes.size(), 1u);
    // In Windows-1252 the two characters are one byte each, E9 and 80, and a zero fills the third
    // place. As UTF-8 they would take five bytes and not fit the field.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "\xe9\x80\0"sv);
    EXPECT_EQ(w.edtFN->text(), QStringLiteral("\u00e9\u20ac"));
}

TEST_F(MainWindowEditing, AFailedWriteChangesNothingAndAPressLaterWritesTheSameImage)
{
    TfrmMain& w = start();
    // The answer is set after the start, which works because the window asks the writer only when
    // the button is pressed.
    writer.answer = {platform::FileWriteResult::Status::Failed, "Text file busy"};
    w.edtFN->setText("NEW");
    w.btnSave->click();

    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll could not be written.");
    EXPECT_NE(boxes.met[0].detail.find("Text file busy"), std::string::npos);
    // The typed name stays in the box and Save stays enabled, so the user can try again; the
    // stored name and the label still show SH3.
    EXPECT_TRUE(w.btnSave->isEnabled());
    EXPECT_EQ(w.CurrentName(), "SH3");
    EXPECT_EQ(w.edtFN->text(), "NEW");
    EXPECT_EQ(w.Label2->text(), "Current save folder: My Documents\\SH3");

    // From here on writes succeed.
    writer.answer = {};
    w.btnSave->click();
    ASSERT_EQ(writer.writes.size(), 2u);
    EXPECT_EQ(writer.writes[1].bytes, writer.writes[0].bytes);
    EXPECT_EQ(writer.writes[1].expectedOnDisk, makeLibraryImage("SH3")) << "the failed write changed nothing on disk";
    EXPECT_EQ(w.CurrentName(), "NEW");
    EXPECT_FALSE(w.btnSave->isEnabled());
}

TEST_F(MainWindowEditing, ALibraryChangedOnDiskIsNotOverwritten)
{
    TfrmMain& w = start();
    // A status of its own, with other words than a failed write: the window's picture of the file
    // is out of date, so it must keep the old name and say why nothing was written.
    writer.answer = {platform::FileWriteResult::Status::ChangedOnDisk, {}};
    w.edtFN->setText("NEW");
    w.btnSave->click();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll changed on disk since Bunkwick read it, so nothing was written.");
    EXPECT_FALSE(boxes.met[0].detail.empty());
    EXPECT_EQ(w.CurrentName(), "SH3");
}

TEST_F(MainWindowEditing, EachSaveExpectsOnDiskWhatTheLastOneWrote)
{
    TfrmMain& w = start();
    w.edtFN->setText("ONE");
    w.btnSave->click();
    w.edtFN->setText("TWO");
    w.btnSave->click();
    ASSERT_EQ(writer.writes.size(), 2u);
    // Had the window kept the first image as its expectation, the second save would expect SH3 on
    // disk where ONE stands, and a real writer would take the file for changed.
    EXPECT_EQ(writer.writes[1].expectedOnDisk, writer.writes[0].bytes);
    EXPECT_EQ(writer.writes[1].bytes.substr(rules::NameFieldIndex, 3), "TWO");
}

TEST_F(MainWindowEditing, AnImageTooShortForTheFieldIsNeverWritten)
{
    folder.write("FileManager.dll", std::string(38522, 'x'));
    // The empty field keeps start() from replacing the file written above.
    TfrmMain& w = start({});
    ASSERT_FALSE(w.edtFN->isEnabled());
    w.edtFN->setText("NEW");
    // click() does nothing on a disabled button, so it is enabled by hand. This shows that saving
    // has a check of its own and does not rely on the button being grey.
    w.btnSave->setEnabled(true);
    w.btnSave->click();
    EXPECT_TRUE(writer.writes.empty());
    EXPECT_EQ(folder.read("FileManager.dll"), std::string(38522, 'x'));
}

struct ReadmeCase {
    const char* what;
    // Created before the window starts; an empty name creates nothing.
    const char* fileInFolder;
    bool opened;

    friend void PrintTo(const ReadmeCase& c, std::ostream* os) { *os << c.what; }
};

class ReadmeCommand : public MainWindowEditing, public testing::WithParamInterface<ReadmeCase> {};

TEST_P(ReadmeCommand, OpensTheReadmeOfThisFolderOnEveryPress)
{
    if (*GetParam().fileInFolder)
        folder.write(GetParam().fileInFolder, "<html></html>");
    TfrmMain& w = start();
    w.btnReadme->click();
    // Pressed twice to show that the button keeps working: two openings, or two warnings, and not
    // only the first.
    w.btnReadme->click();
    if (GetParam().opened) {
        EXPECT_EQ(opened, (std::vector<std::string>{"ReadMe.htm", "ReadMe.htm"}));
        EXPECT_TRUE(boxes.met.empty());
    } else {
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(boxes.met.size(), 2u);
        EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
        EXPECT_EQ(boxes.met[0].text, "ReadMe.htm not found.");
    }
}

// The name must match exactly, so readme.htm and .ReadMe.htm count as missing. This needs a file
// system that tells upper from lower case.
INSTANTIATE_TEST_SUITE_P(Cases, ReadmeCommand,
                         testing::Values(ReadmeCase{"present", "ReadMe.htm", true},
                                         ReadmeCase{"missing", "", false},
                                         ReadmeCase{"only_in_lower_case", "readme.htm", false},
                                         ReadmeCase{"only_hidden", ".ReadMe.htm", false}),
                         [](const testing::TestParamInfo<ReadmeCase>& info) { return info.param.what; });

TEST_F(MainWindowEditing, AReadmeTheDesktopCannotOpenGivesOneWarningSayingWhatToInstall)
{
    folder.write("ReadMe.htm", "<html></html>");
    openAnswer = {false, "xdg-open found no program on this system for this kind of file (status 3)."};
    TfrmMain& w = start();
    w.btnReadme->click();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    // Position 0 means that the opener's own words come first; the advice about a web browser
    // follows them.
    EXPECT_EQ(boxes.met[0].detail.find(openAnswer.detail), 0u) << boxes.met[0].detail;
    EXPECT_NE(boxes.met[0].detail.find("web browser"), std::string::npos) << boxes.met[0].detail;
}

} // namespace

namespace {

// The window with the real disk underneath.
class MainWindowOnDisk : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    std::unique_ptr<TfrmMain> window;

    TfrmMain& start()
    {
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
        // Neither a writer nor an opener is set, so the window uses its defaults on the temporary
        // folder.
        MainServices services;
        services.windowTitles = [] { return std::vector<std::string>{}; };
        window = std::make_unique<TfrmMain>(services, boxes);
        window->show();
        QApplication::processEvents();
        return *window;
    }
};

// The desktop's own opener, with nothing on the PATH to run.
TEST_F(MainWindowOnDisk, ReadmeWithNoOpenerOnThePathGivesOneWarning)
{
    TemporaryFolder emptyPath;
    // Copied into a string, since setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", emptyPath.path().c_str(), 1);
    folder.write("ReadMe.htm", "<html></html>");
    TfrmMain& w = start();
    w.btnReadme->click();
    ::setenv("PATH", savedPath.c_str(), 1);
    // The checks wait until the PATH is restored: a failing ASSERT leaves the test at once, and
    // later tests would otherwise run with the empty PATH.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    EXPECT_NE(boxes.met[0].detail.find("xdg-utils"), std::string::npos) << boxes.met[0].detail;
}

TEST_F(MainWindowOnDisk, SaveChangesExactlyTheFieldOfTheLibrary)
{
    TfrmMain& w = start();
    w.edtFN->setText("AB");
    w.btnSave->click();
    EXPECT_TRUE(boxes.met.empty());
    // Compares the whole file, so a changed byte outside the name field would be noticed as well.
    EXPECT_EQ(folder.read("FileManager.dll"), rules::patchNameField(makeLibraryImage("SH3"), "AB"));
}

TEST_F(MainWindowOnDisk, ALibraryHeldOpenIsWrittenOnlyOnceItIsReleased)
{
    TfrmMain& w = start();
    w.edtFN->setText("NEW");
    {
        // Held open only within this block; the stream's destructor closes the file at its end,
        // before the second press.
        std::ifstream holder(folder.at("FileManager.dll"));
        ASSERT_TRUE(holder.is_open());
        w.btnSave->click();
    }
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll could not be written.");
    EXPECT_EQ(folder.read("FileManager.dll"), makeLibraryImage("SH3"));
    EXPECT_TRUE(w.btnSave->isEnabled());

    w.btnSave->click();
    // Still the one box from the first press, so the second save went through without a message.
    EXPECT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(folder.read("FileManager.dll"), rules::patchNameField(makeLibraryImage("SH3"), "NEW"));
    EXPECT_FALSE(w.btnSave->isEnabled());
}

} // namespace
