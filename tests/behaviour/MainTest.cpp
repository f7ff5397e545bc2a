/*
 * Runs the main window's behaviour, TfrmMain, against a fake view, recorded message boxes and
 * replaced services, with the library file lying in a temporary folder. The fixture's services are
 * lambdas that read its plain fields, so a test sets up a situation by changing a field or a
 * service, then calls start() or startWithField(), which make the form and run its two start-up
 * handlers. After that a test types into the view, presses Save or calls a handler, and looks at
 * the boxes, the view's state and the writes asked for. Services are replaced before the start,
 * while answers such as the writer's may change between two presses. Most groups are tables of
 * cases run through one test body.
 */
#include "Main.h"

#include "CurrentFolderGuard.h"
#include "FakeMainWindow.h"
#include "FakeWriter.h"
#include "LibraryImage.h"
#include "NameField.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"
#include "UnexpectedFailure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

using namespace std::string_view_literals;
using save::FileWriteResult;

namespace {

// The notices and warnings are written out here in full and compared whole, so a changed word, or
// a changed \r\n inside a notice, fails a test.
const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";
const std::string GameNotice = "FileManager.dll cannot be patched while SH3 is running. \r\nBunkwick will now exit.";
// A raw string lets the backslash and the double quote stand as the user reads them, without
// escapes.
const std::string ForbiddenWarning = R"(A folder name cannot contain any of the following characters: \/:*?"<>|)";
const std::string ControlCharacterWarning =
    "A folder name cannot contain control characters, such as a tab or a line break: Windows makes no folder of such "
    "a name. Type the name again without them.";
const std::string DeviceNameWarning = "CON, PRN, AUX and NUL cannot be folder names, in any letter case: Windows "
                                      "keeps these names for devices. Type another name.";
const std::string DotNameWarning = "A folder name cannot be \".\" or \"..\": Windows uses these for a folder itself "
                                   "and for the one above it. Type another name.";
const std::string TrailingDotWarning = "A folder name cannot end with a dot: Windows leaves the dot out, so the game "
                                       "would use another folder than the one shown. Type another name.";
const std::string CharacterSetWarning =
    "A folder name can hold only characters of code page 1252 (ANSI Latin 1), the character set through which the "
    "game reads it on this system. Type the name again without the others.";
// Looked for inside a box's detail, not compared with the whole of it: some tests need it there
// and others need it absent.
const std::string UnchangedSentence = "The library on disk is unchanged.";

class MainBehaviour : public testing::Test {
protected:
    // The order of these members counts. The guard is made from the folder's path, so the folder
    // comes first, and as members are destroyed in reverse, the guard goes before the folder does.
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    FakeWriter writer;
    std::vector<std::string> opened;
    // By default the desktop accepts the document and has nothing to add.
    platform::DefaultProgramResult openAnswer{true, {}};
    // The game's code page, whatever the machine running the test has.
    unsigned codePage = 1252;
    // What the opener was told to call if the desktop refuses later.
    platform::LateRefusal lateRefusal;
    // Calls waiting for the window's thread, which the test runs.
    std::vector<std::function<void()>> waitingCalls;
    // Whether a running program has the library loaded, and what was asked.
    bool libraryLoaded = false;
    std::vector<std::string> askedIfLoaded;
    MainServices services;
    FakeMainWindow view;
    // Declared last so that it is destroyed first, before the view, the boxes and the services it
    // was made with.
    std::unique_ptr<TfrmMain> form;

    // The lambdas keep a pointer to the fixture and read its fields when called, so a test can
    // change codePage, libraryLoaded or openAnswer without building a new service. The readFile
    // service is left as it is, so the tests work on real files in the temporary folder unless
    // they replace it.
    MainBehaviour()
    {
        // Two titles that are not the game's, so the game check passes unless a test says
        // otherwise.
        services.windowTitles = [] { return std::vector<std::string>{"Desktop", "Terminal"}; };
        services.loadedElsewhere = [this](const std::string& name) {
            askedIfLoaded.push_back(name);
            return libraryLoaded;
        };
        services.writeFile = [this](const rules::Words&, const std::string& n, std::string_view b, const rules::ExpectedBytes& e) {
            return writer(n, b, e);
        };
        services.openDocument = [this](const rules::Words&, const std::string& name,
                                       const platform::LateRefusal& later) {
            opened.push_back(name);
            // Keeps the callback beyond the press, so a test can refuse the document later, from
            // another thread or after the window has gone.
            lateRefusal = later;
            return openAnswer;
        };
        services.gameCodePage = [this] { return platform::CodePage(codePage); };
        services.runOnWindowThread = [this](std::function<void()> call) { waitingCalls.push_back(std::move(call)); };
    }

    // Makes the window's behaviour and runs what showing the window runs.
    TfrmMain& start()
    {
        // The view learns of the form before the start-up handlers run. FormCreate comes before
        // FormActivate, and after the second one the game check and the reading of the library are
        // done, so a test finds the window ready or refused.
        form = std::make_unique<TfrmMain>(view, boxes, services);
        view.form = form.get();
        form->FormCreate();
        form->FormActivate();
        return *form;
    }

    // The field is taken as a view with a length, so a caller can pass zero bytes in it by writing
    // the literal with the sv suffix. Whatever start-up depends on, such as codePage, has to be
    // set before this call.
    TfrmMain& startWithField(std::string_view field)
    {
        folder.write("FileManager.dll", makeLibraryImage(field));
        return start();
    }
};

// Start-up

TEST_F(MainBehaviour, ShowsTheNameStoredInTheLibrary)
{
    // The sv suffix keeps the zero byte that fills the three-byte field; passed as a plain C
    // string, the text would end after AB. The zero is filling and not part of the name, so box
    // and caption show AB. Save stays off because the box holds the name already stored.
    TfrmMain& w = startWithField("AB\0"sv);
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_EQ(view.caption, "Bunkwick");
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(view.name, "AB");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\AB");
    EXPECT_EQ(w.CurrentName(), "AB");
    EXPECT_EQ(w.FileImage(), makeLibraryImage("AB\0"sv));
    EXPECT_TRUE(view.nameEnabled);
    EXPECT_FALSE(view.saveEnabled);
}

TEST_F(MainBehaviour, ShowsANameInTheGamesCharacterSetAsText)
{
    // The literal is cut in two because A is a hexadecimal digit: written in one piece, it would
    // be read as part of the escape \xe9. The field holds the bytes E9 41 80, which code page 1252
    // reads as é, A and €. The view gets them as UTF-8, while CurrentName keeps the three bytes as
    // stored.
    TfrmMain& w = startWithField("\xe9"
                                 "A\x80"sv);
    EXPECT_EQ(view.name, "\u00e9A\u20ac");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\\u00e9A\u20ac");
    EXPECT_EQ(w.CurrentName(), "\xe9"
                               "A\x80");
    EXPECT_FALSE(view.saveEnabled);
}

// One reason to refuse at start. The last field defaults to false, so a case names it just where a
// running program has the library loaded.
struct RefusalCase {
    const char* what;
    std::vector<std::string> titles;
    bool libraryPresent;
    std::string onlyBox;
    bool libraryLoaded = false;

    // GoogleTest prints a parameter through this function, so a failure names the case instead of
    // dumping the bytes of the struct.
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class Refusal : public MainBehaviour, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ShowsOneBoxAndCloses)
{
    if (GetParam().libraryPresent)
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
    // GetParam is static, so the lambda can call it without a capture. The replacement has to come
    // before start(), which runs the game check.
    services.windowTitles = [] { return GetParam().titles; };
    libraryLoaded = GetParam().libraryLoaded;
    start();
    // A box raised after the close closes by itself, so the user meets one.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{GetParam().onlyBox});
    // front() may be used here even though the check above does not stop the test when it fails,
    // as long as one box at least was raised; a case must therefore expect a box.
    EXPECT_EQ(boxes.met.front().kind, MessageBoxes::Kind::Error);
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(boxes.dismissing());
    // The library is still read while the game runs; the program ends all the same.
    EXPECT_EQ(view.name, GetParam().libraryPresent ? "SH3" : "");
}

// A title counts as the game's if it begins with its name in any letter case, with or without more
// text behind it. When the game runs and the library is missing too, the game's notice is the one
// shown, because that check comes first. The last two cases show that a loaded library is enough,
// whatever the titles say.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    testing::Values(RefusalCase{"library_missing", {"Desktop"}, false, MissingNotice},
                    RefusalCase{"game_running", {"Desktop", "silenthunter3 - Mission 1"}, true, GameNotice},
                    RefusalCase{"game_running_and_library_missing", {"SilentHunter3"}, false, GameNotice},
                    RefusalCase{"no_windows_at_all_and_library_missing", {}, false, MissingNotice},
                    RefusalCase{"game_loads_the_library_without_a_window_seen", {}, true, GameNotice, true},
                    RefusalCase{"game_loads_the_library_among_other_windows", {"Desktop"}, true, GameNotice, true}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.what; });

struct NotTheLibraryCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and get the folder as
    // their argument.
    void (*arrange)(const TemporaryFolder&);
    std::string advice; // what the detail says to do, under the folder searched

    friend void PrintTo(const NotTheLibraryCase& c, std::ostream* os) { *os << c.what; }
};

class NotTheLibrary : public MainBehaviour, public testing::WithParamInterface<NotTheLibraryCase> {};

// A library that is not there under its exact name ends the program, unlike one that is there but
// cannot be read, which leaves the window open. The detail is compared whole: the folder searched,
// an empty line, then advice that depends on what the folder holds.
TEST_P(NotTheLibrary, CountsAsMissingAndTheDetailSaysWhereItLookedAndWhatToDo)
{
    GetParam().arrange(folder);
    start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{MissingNotice});
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].detail,
              "Bunkwick looked for it in this folder:\n" + folder.path() + "\n\n" + GetParam().advice);
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(view.name, "");
}

const std::string StartInTheGamesFolder =
    "Start Bunkwick from the game's folder, the one that holds FileManager.dll.";

// The found name is put in as it is spelt in the folder, so that the user can tell which file to
// rename.
std::string renameAdvice(const std::string& found)
{
    return "That folder holds " + found
           + ", whose name differs only in letter case: the library must be named FileManager.dll, as the game "
             "installs it. Rename the file to FileManager.dll, then start Bunkwick again.";
}

// The rename advice is for a file whose name matches except for letter case. A folder gets the
// general advice even when its name matches, since renaming it would not make it a library, and so
// does a name that is one letter short. The cases in other letter case rely on a file system that
// tells the two apart. Making the inner folder makes the outer one, which carries the library's
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotTheLibrary,
    testing::Values(NotTheLibraryCase{"nothing_there", [](const TemporaryFolder&) {}, StartInTheGamesFolder},
                    NotTheLibraryCase{"other_files_only",
                                      [](const TemporaryFolder& f) {
                                          f.write("FileManager.dl", "x");
                                          f.write("ReadMe.htm", "x");
                                      },
                                      StartInTheGamesFolder},
                    NotTheLibraryCase{"name_in_lower_case",
                                      [](const TemporaryFolder& f) {
                                          f.write("filemanager.dll", makeLibraryImage("SH3"));
                                      },
                                      renameAdvice("filemanager.dll")},
                    NotTheLibraryCase{"name_in_upper_case",
                                      [](const TemporaryFolder& f) {
                                          f.write("FILEMANAGER.DLL", makeLibraryImage("SH3"));
                                      },
                                      renameAdvice("FILEMANAGER.DLL")},
                    NotTheLibraryCase{"a_folder", [](const TemporaryFolder& f) { f.makeFolder("FileManager.dll/inside"); },
                                      StartInTheGamesFolder},
                    NotTheLibraryCase{"a_folder_in_lower_case",
                                      [](const TemporaryFolder& f) { f.makeFolder("filemanager.dll/inside"); },
                                      StartInTheGamesFolder}),
    [](const testing::TestParamInfo<NotTheLibraryCase>& info) { return info.param.what; });

// The question is asked once during start-up, with the file's bare name, and a no lets the window
// open without a box.
TEST_F(MainBehaviour, AsksWhetherTheLibraryOfTheGamesFolderIsLoaded)
{
    startWithField("SH3");
    EXPECT_EQ(askedIfLoaded, std::vector<std::string>{"FileManager.dll"});
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_FALSE(view.closed);
}

TEST_F(MainBehaviour, ATitleThatOnlyLooksLikeTheGameDoesNotStopIt)
{
    // None of these begins with the game's name: the first has a space inside it, the second lacks
    // the digit, and the third has a word before it. A search anywhere in the title would wrongly
    // stop at the third.
    services.windowTitles = [] { return std::vector<std::string>{"Silent Hunter3", "SILENTHUNTER", "About SilentHunter3"}; };
    startWithField("SH3");
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_FALSE(view.closed);
}

// The file can be read but has no room for the field, so this is a warning and not an error. The
// window stays open with box and button locked, and the reason is given twice, in the box at start
// and in the caption's hint.
TEST_F(MainBehaviour, ALibraryTooShortForTheFieldCanNeitherBeEditedNorSaved)
{
    folder.write("FileManager.dll", std::string(20, 'x'));
    TfrmMain& w = start();
    ASSERT_EQ(boxes.met.size(), 1u) << "said at start, not only in a hint a keyboard never reaches";
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll is too short to hold the save-folder name.");
    EXPECT_NE(boxes.met[0].detail.find("It holds 20 bytes"), std::string::npos) << boxes.met[0].detail;
    EXPECT_NE(boxes.met[0].detail.find("Restore the game's own FileManager.dll"), std::string::npos);
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(view.name, "");
    EXPECT_FALSE(view.nameEnabled);
    EXPECT_FALSE(view.saveEnabled);
    EXPECT_EQ(view.currentFolder, "FileManager.dll cannot be changed.");
    EXPECT_NE(view.currentFolderHint().find("too short"), std::string::npos) << view.currentFolderHint();
    // Emptied so that the check at the end sees just the boxes that the press below would raise.
    boxes.met.clear();

    // Even pressed, Save writes nothing.
    view.name = "NEW";
    // The handler is called directly, past the disabled button, with a new name put in the box. It
    // has to refuse by itself and not rely on the button's state.
    w.btnSaveClick();
    EXPECT_TRUE(writer.writes.empty());
    EXPECT_TRUE(boxes.met.empty());
}

struct ReadFailureCase {
    const char* what;
    platform::FileReadResult::Status status;
    // The platform's own text for the failure.
    const char* error;
    std::string onlyBox;
    // What the box's detail and the caption's hint say of it.
    const char* inDetail;
    const char* inHint;

    friend void PrintTo(const ReadFailureCase& c, std::ostream* os) { *os << c.what; }
};

class ReadFailure : public MainBehaviour, public testing::WithParamInterface<ReadFailureCase> {};

// The library does exist here, and the replaced service makes reading it fail. The window stays
// open so that the hint can tell the reason, but no image is held, so there is nothing to edit or
// save.
TEST_P(ReadFailure, ShowsOneBoxAndKeepsTheWindowOpenButLocked)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    // The service returns the status and text of the case with no bytes, whatever name it is asked
    // for.
    services.readFile = [](const std::string&) {
        return platform::FileReadResult{GetParam().status, {}, GetParam().error};
    };
    TfrmMain& w = start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{GetParam().onlyBox});
    EXPECT_EQ(boxes.met.front().kind, MessageBoxes::Kind::Error);
    // An empty text is found in any string, so the short_read case asks nothing of the detail:
    // there the platform's own text is already the box's main text.
    EXPECT_NE(boxes.met.front().detail.find(GetParam().inDetail), std::string::npos) << boxes.met.front().detail;
    EXPECT_FALSE(view.closed);
    EXPECT_TRUE(w.FileImage().empty());
    EXPECT_FALSE(view.nameEnabled);
    EXPECT_FALSE(view.saveEnabled);
    EXPECT_NE(view.currentFolderHint().find(GetParam().inHint), std::string::npos) << view.currentFolderHint();
}

// A failed opening is reported as a library not found, with the system's reason in the detail.
// That notice is shorter than the one for a missing file, because here the program does not exit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailure,
    testing::Values(ReadFailureCase{"cannot_open", platform::FileReadResult::Status::OpenFailed, "Permission denied",
                                    "FileManager.dll not found.", "(Permission denied)",
                                    "FileManager.dll could not be opened (Permission denied)."},
                    ReadFailureCase{"short_read", platform::FileReadResult::Status::ReadFailed, "Stream read error",
                                    "Stream read error", "", "FileManager.dll could not be read whole"}),
    [](const testing::TestParamInfo<ReadFailureCase>& info) { return info.param.what; });

// The folder is empty, so the first activation raises one box. A window can be activated again
// when the user comes back to it, and the second call must not repeat the checks or the box.
TEST_F(MainBehaviour, ActivationRunsOnlyOnce)
{
    TfrmMain& w = start();
    ASSERT_EQ(boxes.met.size(), 1u);
    w.FormActivate();
    EXPECT_EQ(boxes.met.size(), 1u);
}

TEST_F(MainBehaviour, TheGameCheckLetsWaitingMessagesRunBeforeTheLibraryIsRead)
{
    // The starting text would survive if the message never ran, so the check for an empty name
    // proves two things: that it ran, and that it ran before the library's name was shown.
    std::string nameWhenMessageRan = "never ran";
    view.waitingMessage = [&] { nameWhenMessageRan = view.name; };
    startWithField("SH3");
    EXPECT_EQ(nameWhenMessageRan, "");
    EXPECT_EQ(view.name, "SH3");
}

// Holds a pointer to the handler, so that both ways out go through the same test.
struct WayOutCase {
    const char* what;
    void (TfrmMain::*handler)();

    friend void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.what; }
};

class WayOut : public MainBehaviour, public testing::WithParamInterface<WayOutCase> {};

TEST_P(WayOut, EndsAtOnceEvenWithATypedName)
{
    TfrmMain& w = startWithField("SH3");
    view.type("NEW");
    // Makes sure there is an unsaved name to lose; without it the test would not show that leaving
    // asks no question and writes nothing.
    ASSERT_TRUE(view.saveEnabled);
    (w.*GetParam().handler)();
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_TRUE(writer.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Handlers, WayOut,
                         testing::Values(WayOutCase{"cancel", &TfrmMain::btnCancelClick},
                                         WayOutCase{"file_exit", &TfrmMain::mnuExitClick}),
                         [](const testing::TestParamInfo<WayOutCase>& info) { return info.param.what; });

TEST_F(MainBehaviour, HelpAboutShowsTheAboutWindow)
{
    TfrmMain& w = startWithField("SH3");
    w.mnuAboutClick();
    // Asked for twice to show that the menu item works again after its first use.
    w.mnuAboutClick();
    EXPECT_EQ(view.aboutShown, 2);
    EXPECT_TRUE(boxes.met.empty());
}

// The entry rule

struct EntryCase {
    const char* what;
    std::string entered;
    std::size_t warnings;
    std::string boxAfter;
    bool saveEnabled;
    std::string warning = ForbiddenWarning;

    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }
};

class EntryRule : public MainBehaviour, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryRule, DecidesWhetherSaveIsOffered)
{
    TfrmMain& w = startWithField("SH3");
    // The case with the same name means something only if this is the stored name.
    ASSERT_EQ(w.CurrentName(), "SH3");
    // Cleared first, so that focus at the end can only come from the refusal: a refused entry puts
    // the user back in the box, and an accepted one leaves the focus where it was.
    view.nameFocused = false;
    view.setNameText(GetParam().entered);
    EXPECT_EQ(boxes.met.size(), GetParam().warnings);
    EXPECT_EQ(view.name, GetParam().boxAfter);
    EXPECT_EQ(view.saveEnabled, GetParam().saveEnabled);
    for (const auto& box : boxes.met) {
        EXPECT_EQ(box.kind, MessageBoxes::Kind::Warning);
        EXPECT_EQ(box.text, GetParam().warning);
    }
    EXPECT_EQ(view.nameFocused, GetParam().warnings > 0);
    EXPECT_TRUE(writer.writes.empty());
}

// Blanks at the end are dropped before the rules apply, so a tab after AB passes while a tab
// between A and B is refused, and three spaces leave no name to save. Forbidden characters count
// singly: a*? gives two boxes, one for the asterisk and one for the question mark. Control
// characters share one box, so three of them still warn once. Names are compared with letter case,
// so sh3 is a new name. The accented entry takes five bytes in UTF-8 but three in code page 1252,
// and so fits.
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
                    EntryCase{"pasted_tab_is_refused", "A\tB", 1, "", false, ControlCharacterWarning},
                    EntryCase{"several_control_characters_warn_once", "\t\x01\x7f", 1, "", false,
                              ControlCharacterWarning},
                    EntryCase{"trailing_tab_is_trimmed_as_a_blank", "AB\t", 0, "AB\t", true},
                    // The dot rules wait for Save.
                    EntryCase{"dot_names_wait_for_save", "..", 0, "..", true},
                    EntryCase{"trailing_dot_waits_for_save", "AB.", 0, "AB.", true},
                    EntryCase{"dot_inside_is_accepted", "A.B", 0, "A.B", true},
                    EntryCase{"character_outside_the_games_set_is_refused", "A\u4e00", 1, "", false,
                              CharacterSetWarning},
                    EntryCase{"broken_text_is_refused", "A\xff", 1, "", false, CharacterSetWarning},
                    EntryCase{"accented_letter_is_accepted", "\u00e9t\u00e9", 0, "\u00e9t\u00e9", true}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.what; });

// Each forbidden character is warned of at its position, then the control
// characters once, and the box is left empty for a new try.
TEST_F(MainBehaviour, ForbiddenAndControlCharactersAreWarnedOfInTurn)
{
    // The tab stands between the two forbidden characters but is warned of last: the two kinds are
    // looked for in separate passes, not from left to right in one.
    startWithField("SH3");
    view.nameFocused = false;
    view.setNameText("*\t?");
    ASSERT_EQ(boxes.met.size(), 3u);
    EXPECT_EQ(boxes.met[0].text, ForbiddenWarning);
    EXPECT_EQ(boxes.met[1].text, ForbiddenWarning);
    EXPECT_EQ(boxes.met[2].text, ControlCharacterWarning);
    EXPECT_EQ(view.name, "");
    EXPECT_TRUE(view.nameFocused);
    EXPECT_FALSE(view.saveEnabled);
}

TEST_F(MainBehaviour, ANameWithADotInsideCanBeTypedOneCharacterAtATimeAndSaved)
{
    startWithField("SH3");
    // A. has to be passed through on the way to A.B. If the rule against a trailing dot ran on
    // every change, the box would be emptied at the second step and the name could not be typed.
    for (const char* text : {"A", "A.", "A.B"}) {
        SCOPED_TRACE(text);
        view.type(text);
        EXPECT_TRUE(view.saveEnabled);
        EXPECT_EQ(view.name, text);
    }
    view.pressSave();
    EXPECT_TRUE(boxes.met.empty());
    ASSERT_EQ(writer.writes.size(), 1u);
    // Compares the three bytes of the name field alone; the rest of the image is covered by the
    // test that saves one letter.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "A.B");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\A.B");
}

struct DotCase {
    const char* what;
    std::string entered;
    std::string warning;

    friend void PrintTo(const DotCase& c, std::ostream* os) { *os << c.what; }
};

class SaveRefusal : public MainBehaviour, public testing::WithParamInterface<DotCase> {};

// Covers the rules that wait for Save. The entry is accepted while typed, which the two assertions
// confirm, and the press refuses it. After that the box is empty for a new try, while the stored
// name, the image and the caption still show the old name.
TEST_P(SaveRefusal, WarnsEmptiesAndFocusesTheBoxAndWritesNothing)
{
    TfrmMain& w = startWithField("SH3");
    view.type(GetParam().entered);
    ASSERT_TRUE(view.saveEnabled);
    ASSERT_TRUE(boxes.met.empty());
    // Cleared so that the focus found afterwards comes from the refusal.
    view.nameFocused = false;
    view.pressSave();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, GetParam().warning);
    EXPECT_EQ(view.name, "");
    EXPECT_TRUE(view.nameFocused);
    EXPECT_FALSE(view.saveEnabled);
    EXPECT_TRUE(writer.writes.empty());
    EXPECT_EQ(w.CurrentName(), "SH3");
    EXPECT_EQ(w.FileImage(), makeLibraryImage("SH3"));
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\SH3");
}

// The blank at the end is dropped before the dot is looked for, so A followed by a dot and a space
// is refused like AB with a dot. One dot and two dots end with a dot as well, but get the warning
// of their own, so that rule has to be asked first.
INSTANTIATE_TEST_SUITE_P(Names, SaveRefusal,
                         testing::Values(DotCase{"trailing_dot", "AB.", TrailingDotWarning},
                                         DotCase{"trailing_dot_before_a_space", "A. ", TrailingDotWarning},
                                         DotCase{"one_dot", ".", DotNameWarning},
                                         DotCase{"two_dots", "..", DotNameWarning}),
                         [](const testing::TestParamInfo<DotCase>& info) { return info.param.what; });

// The game's code page

TEST_F(MainBehaviour, ACyrillicNameIsSavedInTheCyrillicCodePageAndShownBack)
{
    // Set before the start. The three letters take six bytes in UTF-8 and one each in code page
    // 1251, EB EE E4, so they fill the field exactly. After the save the bytes are turned back
    // into text for the box and the caption, while CurrentName gives the bytes.
    codePage = 1251;
    TfrmMain& w = startWithField("SH3");
    view.type("\u043b\u043e\u0434");
    EXPECT_TRUE(boxes.met.empty());
    ASSERT_TRUE(view.saveEnabled);
    view.pressSave();
    EXPECT_TRUE(boxes.met.empty());
    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "\xEB\xEE\xE4");
    EXPECT_EQ(w.CurrentName(), "\xEB\xEE\xE4");
    EXPECT_EQ(view.name, "\u043b\u043e\u0434");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\\u043b\u043e\u0434");
    EXPECT_FALSE(view.saveEnabled);
}

TEST_F(MainBehaviour, AFieldIsReadInTheGamesCodePage)
{
    // The same three bytes would be other letters in code page 1252, so the name shown proves that
    // the page is asked for and not fixed.
    codePage = 1251;
    startWithField("\xEB\xEE\xE4");
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_EQ(view.name, "\u043b\u043e\u0434");
}

TEST_F(MainBehaviour, ALetterOutsideTheCodePageIsRefusedNamingThePage)
{
    codePage = 1251;
    startWithField("SH3");
    // Neither letter exists in code page 1251, yet one box appears: this rule warns once for the
    // whole entry, unlike the one for forbidden characters. The warning carries the number and the
    // name of the page in use.
    view.type("\u00e4\u00df");
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "A folder name can hold only characters of code page 1251 (ANSI Cyrillic), the "
                                 "character set through which the game reads it on this system. Type the name "
                                 "again without the others.");
    EXPECT_EQ(view.name, "");
    EXPECT_FALSE(view.saveEnabled);
}

TEST_F(MainBehaviour, ANameOfMoreThanThreeBytesIsRefusedWithItsOwnWarning)
{
    codePage = 932;
    startWithField("SH3");
    view.nameFocused = false;
    // Each of these characters takes two bytes in code page 932, so two characters make four
    // bytes, one more than the field holds. The limit is on bytes in the game's code page, not on
    // characters typed.
    view.type("\u3042\u3042");
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "A folder name can take at most three bytes in code page 932 (ANSI/OEM Japanese "
                                 "Shift-JIS), the character set through which the game reads it on this system, "
                                 "and some of its characters take more than one. Type a shorter name.");
    EXPECT_EQ(view.name, "");
    EXPECT_TRUE(view.nameFocused);
    EXPECT_FALSE(view.saveEnabled);
    EXPECT_TRUE(writer.writes.empty());
}

TEST_F(MainBehaviour, ADoubleByteCharacterAndASingleOneFillTheField)
{
    codePage = 932;
    startWithField("SH3");
    // The first character is 83 5C in code page 932 and the letter adds 61, which makes three
    // bytes. The byte 5C alone is a backslash, so the rule against forbidden characters has to
    // look at the characters typed: a search through the encoded bytes would refuse this name.
    view.type("\u30bda");
    EXPECT_TRUE(boxes.met.empty());
    ASSERT_TRUE(view.saveEnabled);
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 1u);
    // The literal is split so that the letter a, a hexadecimal digit, is not taken into the escape
    // before it.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "\x83\x5C" "a");
    EXPECT_EQ(view.name, "\u30bda");
}

TEST_F(MainBehaviour, ANameEqualToTheStoredOneWithATrailingSpaceOffersNothing)
{
    // Both sides lose their filling before they are compared: the stored field its zero byte, and
    // the entry its trailing space. Both come to SH, so there is nothing to save.
    startWithField("SH\0"sv);
    view.type("SH ");
    EXPECT_FALSE(view.saveEnabled);
}

// Save

TEST_F(MainBehaviour, SavingOneLetterWritesItWithTwoZeroBytesAndShowsItReadBack)
{
    TfrmMain& w = startWithField("SH3");
    const std::string before = makeLibraryImage("SH3");
    view.type("Q");
    view.pressSave();

    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(writer.writes[0].name, "FileManager.dll");
    EXPECT_EQ(writer.writes[0].expectedOnDisk, before);
    EXPECT_EQ(writer.writes[0].bytes, rules::patchNameField(before, "Q"));
    // The field keeps its three bytes, so a shorter name is filled up with zeros and nothing of
    // the old name is left behind it.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "Q\0\0"sv);
    EXPECT_EQ(w.FileImage(), writer.writes[0].bytes);
    EXPECT_EQ(w.CurrentName(), "Q");
    EXPECT_EQ(view.name, "Q");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\Q");
    EXPECT_FALSE(view.saveEnabled);
    EXPECT_TRUE(boxes.met.empty());
}

TEST_F(MainBehaviour, ALeadingSpaceIsStoredAndShown)
{
    startWithField("SH3");
    // Blanks are dropped at the end of a name but not at its start, so the space takes one of the
    // three bytes and shows up in the caption too.
    view.type(" AB");
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 1u);
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), " AB");
    EXPECT_EQ(view.name, " AB");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\ AB");
}

TEST_F(MainBehaviour, ANameInTheGamesCharacterSetIsStoredAsItsBytes)
{
    startWithField("SH3");
    view.type("\u00e9\u20ac");
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 1u);
    // The two characters become E9 and 80, and a zero byte fills the third place.
    EXPECT_EQ(writer.writes[0].bytes.substr(rules::NameFieldIndex, 3), "\xe9\x80\0"sv);
    EXPECT_EQ(view.name, "\u00e9\u20ac");
}

TEST_F(MainBehaviour, AFailedWriteChangesNothingAndAPressLaterWritesTheSameImage)
{
    TfrmMain& w = startWithField("SH3");
    // The last value tells the form that the file on disk is unchanged, so the next press has to
    // expect the old image there.
    writer.answer = {FileWriteResult::Status::Failed, "Text file busy", true};
    view.type("NEW");
    view.pressSave();

    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll could not be written.");
    EXPECT_NE(boxes.met[0].detail.find("Text file busy"), std::string::npos);
    // Written in place, the library needs no room and no right to its folder.
    EXPECT_NE(boxes.met[0].detail.find("make sure that FileManager.dll itself may be written"), std::string::npos)
        << boxes.met[0].detail;
    EXPECT_EQ(boxes.met[0].detail.find("free space"), std::string::npos) << boxes.met[0].detail;
    // The typed name stays in the box and Save stays on, so the user can try again without typing,
    // while the caption still gives the stored name.
    EXPECT_TRUE(view.saveEnabled);
    EXPECT_EQ(w.CurrentName(), "SH3");
    EXPECT_EQ(view.name, "NEW");
    EXPECT_EQ(view.currentFolder, "Current save folder: My Documents\\SH3");

    // The default answer is a success. The second press must send the same new bytes and expect
    // the same old ones, because the first attempt changed neither the file nor the form's image.
    writer.answer = {};
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 2u);
    EXPECT_EQ(writer.writes[1].bytes, writer.writes[0].bytes);
    EXPECT_EQ(writer.writes[1].expectedOnDisk, makeLibraryImage("SH3")) << "the failed write changed nothing on disk";
    EXPECT_EQ(w.CurrentName(), "NEW");
    EXPECT_FALSE(view.saveEnabled);
}

// One answer of the writer and what the box makes of it. The answer may also hold a cause, which
// has to open the detail; where it is empty, that check passes by itself, so the case that gives a
// cause is the one that tests the order.
struct FailureCase {
    const char* what;
    FileWriteResult answer;
    std::string text;
    // Whether the detail says that the library is as it was.
    bool saysUnchanged;
    bool givesWritersDetail;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

class SaveFailure : public MainBehaviour, public testing::WithParamInterface<FailureCase> {};

// The box claims that nothing changed on disk only where the writer knows it.
TEST_P(SaveFailure, SaysWhatTheWriterKnows)
{
    // Whatever the answer, the stored name must stay SH3 and Save must stay on, so that a failed
    // save is never shown as done and can be repeated.
    TfrmMain& w = startWithField("SH3");
    writer.answer = GetParam().answer;
    view.type("NEW");
    view.pressSave();
    ASSERT_EQ(boxes.met.size(), 1u);
    const RecordingMessageBoxes::Box& box = boxes.met[0];
    EXPECT_EQ(box.kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.detail.find(UnchangedSentence) != std::string::npos, GetParam().saysUnchanged) << box.detail;
    EXPECT_EQ(box.detail.find(GetParam().answer.detail) != std::string::npos, GetParam().givesWritersDetail)
        << box.detail;
    // A cause the system knows is read first, before what the user can try
    // whatever the cause.
    EXPECT_EQ(box.detail.rfind(GetParam().answer.cause, 0), 0u) << box.detail;
    EXPECT_EQ(w.CurrentName(), "SH3");
    EXPECT_TRUE(view.saveEnabled);
}

// Failed with an unchanged file gives the sentence about the library on disk, and the failed flush
// leaves it out because the content is not known. For a change found before writing, the main text
// already says that nothing was written, so the writer's text is not repeated. If the file was
// replaced during the write, the main text drops that claim and the detail gives the writer's
// words.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    testing::Values(
        FailureCase{"failed_before_writing",
                    {FileWriteResult::Status::Failed, "The file could not be opened for writing: Permission denied", true},
                    "FileManager.dll could not be written.", true, true},
        FailureCase{"refused_for_a_cause_the_system_knows",
                    {FileWriteResult::Status::Failed, "The file could not be opened for writing: Permission denied.",
                     true, false,
                     "/games/SH3/FileManager.dll belongs to root, and its permissions do not let ann write it. Have "
                     "root make it writable for ann (chmod) or give it to ann (chown), then save again."},
                    "FileManager.dll could not be written.", true, true},
        FailureCase{"failed_after_writing",
                    {FileWriteResult::Status::Failed,
                     "The new bytes could not be flushed to disk, so the file may hold the old or the new content: "
                     "Input/output error",
                     false},
                    "FileManager.dll could not be written.", false, true},
        FailureCase{"changed_before_writing",
                    {FileWriteResult::Status::ChangedOnDisk, "The file has changed on disk since it was read.", true},
                    "FileManager.dll changed on disk since Bunkwick read it, so nothing was written.", false, false},
        FailureCase{"replaced_while_writing",
                    {FileWriteResult::Status::ChangedOnDisk,
                     "Another program replaced the file while it was being written.", false},
                    "FileManager.dll changed on disk since Bunkwick read it.", false, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.what; });

// The new name is on disk, though maybe not yet on the disk itself: the box
// says so, and the next press expects the new name there.
TEST_F(MainBehaviour, AfterASaveThatWroteButCouldNotFlushTheNextExpectsTheNewNameOnDisk)
{
    TfrmMain& w = startWithField("SH3");
    // The first flag says the file is no longer as it was, and the second that it holds the new
    // bytes.
    writer.answer = {FileWriteResult::Status::Failed,
                     "The new bytes are in the file, but could not be flushed to disk: Input/output error", false, true};
    view.type("NEW");
    view.pressSave();

    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll could not be written.");
    EXPECT_NE(boxes.met[0].detail.find("holds the new name now"), std::string::npos) << boxes.met[0].detail;
    EXPECT_EQ(boxes.met[0].detail.find(UnchangedSentence), std::string::npos) << boxes.met[0].detail;
    EXPECT_TRUE(view.saveEnabled);
    // The save does not count as done, so the stored name stays SH3. That keeps the typed name
    // different from it, and Save can be pressed again to repeat the write.
    EXPECT_EQ(w.CurrentName(), "SH3");

    writer.answer = {};
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 2u);
    EXPECT_EQ(writer.writes[1].bytes, writer.writes[0].bytes);
    // The form has to keep what it expects on disk apart from the name it shows as stored. If it
    // still expected the SH3 image, a writer that compares the two would find a changed file and
    // refuse the second try.
    EXPECT_EQ(writer.writes[1].expectedOnDisk, writer.writes[0].bytes);
    EXPECT_EQ(w.CurrentName(), "NEW");
    EXPECT_FALSE(view.saveEnabled);
}

TEST_F(MainBehaviour, EachSaveExpectsOnDiskWhatTheLastOneWrote)
{
    // Two saves without a restart. The second must expect the image with ONE in it; if the form
    // kept the image read at start, its own first save would look like a change made by another
    // program.
    startWithField("SH3");
    view.type("ONE");
    view.pressSave();
    view.type("TWO");
    view.pressSave();
    ASSERT_EQ(writer.writes.size(), 2u);
    EXPECT_EQ(writer.writes[1].expectedOnDisk, writer.writes[0].bytes);
    EXPECT_EQ(writer.writes[1].bytes.substr(rules::NameFieldIndex, 3), "TWO");
}

// Readme

struct ReadmeCase {
    const char* what;
    // An empty name means that no file is put into the folder.
    const char* fileInFolder;
    bool opened;

    friend void PrintTo(const ReadmeCase& c, std::ostream* os) { *os << c.what; }
};

class ReadmeCommand : public MainBehaviour, public testing::WithParamInterface<ReadmeCase> {};

// The handler is called twice because no press may depend on the one before: two presses give two
// openings, or two warnings. The file must carry the exact name, so another letter case or a dot
// in front counts as missing and the opener is not called.
TEST_P(ReadmeCommand, OpensTheReadmeOfThisFolderOnEveryPress)
{
    if (*GetParam().fileInFolder)
        folder.write(GetParam().fileInFolder, "<html></html>");
    TfrmMain& w = startWithField("SH3");
    w.btnReadmeClick();
    w.btnReadmeClick();
    if (GetParam().opened) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(opened, (std::vector<std::string>{"ReadMe.htm", "ReadMe.htm"}));
        EXPECT_TRUE(boxes.met.empty());
    } else {
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(boxes.met.size(), 2u);
        EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
        EXPECT_EQ(boxes.met[0].text, "ReadMe.htm not found.");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadmeCommand,
                         testing::Values(ReadmeCase{"present", "ReadMe.htm", true},
                                         ReadmeCase{"missing", "", false},
                                         ReadmeCase{"only_in_lower_case", "readme.htm", false},
                                         ReadmeCase{"only_hidden", ".ReadMe.htm", false}),
                         [](const testing::TestParamInfo<ReadmeCase>& info) { return info.param.what; });

TEST_F(MainBehaviour, AReadmeTheDesktopCannotOpenGivesOneWarningSayingWhatToInstall)
{
    folder.write("ReadMe.htm", "<html></html>");
    // The file is there, but the opener says no at once. Its words open the detail, and the advice
    // about a web browser comes after them.
    openAnswer = {false, "xdg-open found no program on this system for this kind of file (status 3)."};
    TfrmMain& w = startWithField("SH3");
    w.btnReadmeClick();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    EXPECT_EQ(boxes.met[0].detail.find(openAnswer.detail), 0u) << boxes.met[0].detail;
    EXPECT_NE(boxes.met[0].detail.find("web browser"), std::string::npos) << boxes.met[0].detail;
}

// The desktop refuses after the press has been handled: the warning waits
// for the window's thread, and comes once.
TEST_F(MainBehaviour, AReadmeRefusedLaterWarnsOnceOnTheWindowsThread)
{
    folder.write("ReadMe.htm", "<html></html>");
    TfrmMain& w = startWithField("SH3");
    w.btnReadmeClick();
    // The form must hand over a callback even though the opener reported success, since the
    // desktop may still refuse later.
    ASSERT_TRUE(lateRefusal);
    EXPECT_TRUE(boxes.met.empty());
    // The refusal comes from another thread, as it may in the running program. The callback is
    // copied into the lambda, and join() ends the thread before the test reads waitingCalls, so
    // the list needs no lock.
    std::thread([refuse = lateRefusal] {
        refuse({false, "xdg-open found a program, but it failed to open the file (status 4)."});
    }).join();
    EXPECT_TRUE(boxes.met.empty()) << "nothing is shown from the opener's thread";
    ASSERT_EQ(waitingCalls.size(), 1u);
    // Running the waiting call here plays the part of the window's thread, and just now may the
    // box appear.
    waitingCalls[0]();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.met[0].text, "ReadMe.htm could not be opened.");
    EXPECT_EQ(boxes.met[0].detail.find("xdg-open found a program, but it failed"), 0u) << boxes.met[0].detail;
    EXPECT_NE(boxes.met[0].detail.find("web browser"), std::string::npos) << boxes.met[0].detail;
}

TEST_F(MainBehaviour, ARefusalThatComesBackAfterTheWindowHasGoneShowsNothing)
{
    folder.write("ReadMe.htm", "<html></html>");
    startWithField("SH3").btnReadmeClick();
    // The order matters: the refusal is queued while the form lives and is run after form.reset().
    // The queued call has to find out that the window has gone and must not touch the form.
    lateRefusal({false, "xdg-open ended with status 9."});
    form.reset();
    ASSERT_EQ(waitingCalls.size(), 1u);
    waitingCalls[0]();
    EXPECT_TRUE(boxes.met.empty());
}

// Failures nobody planned for

struct UnexpectedFailureCase {
    const char* what;
    std::function<void()> fail;
    std::string text;

    friend void PrintTo(const UnexpectedFailureCase& c, std::ostream* os) { *os << c.what; }
};

class UnexpectedFailure : public MainBehaviour, public testing::WithParamInterface<UnexpectedFailureCase> {};

// A handler that fails ends with an error box saying what happened; the
// window goes on and the next handler works as before.
TEST_P(UnexpectedFailure, IsShownInAnErrorBoxAndTheWindowGoesOn)
{
    // Without the file the handler would warn that it is missing and never reach the opener that
    // throws.
    folder.write("ReadMe.htm", "<html></html>");
    // The return type is spelt out because a braced list gives the compiler nothing to deduce it
    // from. The return is there for the type's sake; the functions in the table all throw.
    services.openDocument = [fail = GetParam().fail](const rules::Words&, const std::string&,
                                                     const platform::LateRefusal&) -> platform::DefaultProgramResult {
        fail();
        return {true, {}};
    };
    TfrmMain& w = startWithField("SH3");
    ASSERT_TRUE(boxes.met.empty());
    // The handler does not catch the exception itself: runShowingFailures, wrapped around the
    // call, turns it into a box.
    runShowingFailures(boxes, [&] { w.btnReadmeClick(); });
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, GetParam().text);
    EXPECT_NE(boxes.met[0].detail.find("unfinished"), std::string::npos) << boxes.met[0].detail;

    // Emptied so that the next check concerns the second handler alone, which must still enable
    // Save as if nothing had failed.
    boxes.met.clear();
    runShowingFailures(boxes, [&] { view.type("ABC"); });
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_TRUE(view.saveEnabled);
}

// The text depends on the type thrown: lack of memory and system errors have sentences of their
// own, other exceptions put their message in brackets, and a thrown number has no message to show.
// The system's message is asked for at run time, since its wording differs between platforms; the
// exception joins it to the given text with a colon.
INSTANTIATE_TEST_SUITE_P(
    Handlers, UnexpectedFailure,
    testing::Values(UnexpectedFailureCase{"out_of_memory", [] { throw std::bad_alloc(); },
                                          "Bunkwick ran out of memory."},
                    UnexpectedFailureCase{"thread_not_started",
                                [] {
                                    throw std::system_error(
                                        std::make_error_code(std::errc::resource_unavailable_try_again),
                                        "thread could not start");
                                },
                                "The system refused Bunkwick something it needed (thread could not start: "
                                    + std::make_error_code(std::errc::resource_unavailable_try_again).message()
                                    + ")."},
                    UnexpectedFailureCase{"any_other_exception", [] { throw std::runtime_error("made-up failure"); },
                                "Bunkwick met a failure it did not expect (made-up failure)."},
                    UnexpectedFailureCase{"something_that_is_no_exception", [] { throw 42; },
                                "Bunkwick met a failure it did not expect."}),
    [](const testing::TestParamInfo<UnexpectedFailureCase>& info) { return info.param.what; });

} // namespace
