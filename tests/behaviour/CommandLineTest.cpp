/*
 * Checks which folder the command line makes current, what it prints, and which message box it
 * shows when it refuses. The fixtures that touch the disk build a temporary folder with small
 * files in it and start from there, so relative arguments resolve against a known place. A test
 * then runs one call on a CommandLine and compares the folder current afterwards with the boxes
 * recorded. Where the disk cannot provide a situation, such as open windows or a folder that will
 * not open, a test replaces one entry of the services before constructing the CommandLine.
 */
#include "CommandLine.h"

#include "CurrentFolderGuard.h"
#include "MadeUpProgram.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Compared whole with the box's text, so the space before the line break counts too.
const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";
const std::string Expected = "the path of FileManager.dll itself";

// UTF-8 text as a path on either system (a plain string is taken as the
// ANSI code page on Windows).
fs::path pathOf(const std::string& utf8)
{
    // The char8_t elements make the path constructor read the bytes as UTF-8; the bytes themselves
    // are copied unchanged.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A made-up place, itself a game folder, with two game folders in it, one
// named with spaces and letters outside ASCII (and outside Windows' Western
// code page), and a file that is not the game library.
class GameArgument : public testing::Test {
protected:
    // Declared first because the members below are initialized from it; destruction runs in
    // reverse, so the folder outlives them.
    TemporaryFolder root;
    const std::string odd = root.path() + "/Spiele Ü \xe2\x98\x85 \xe6\x97\xa5\xe6\x9c\xac";
    CurrentFolderGuard here{root.path()};
    RecordingMessageBoxes boxes;

    GameArgument()
    {
        // The libraries hold only the word "library", so these tests rest on a file's name and
        // place, not on its contents. Each stream is a temporary and is closed at the end of its
        // statement, before a test body runs.
        for (const std::string& game : {root.at("game"), odd}) {
            fs::create_directory(pathOf(game));
            std::ofstream(pathOf(game + "/FileManager.dll")) << "library";
        }
        std::ofstream(pathOf(root.at("notes.txt"))) << "notes";
        // Makes the starting folder a game folder as well, which the row giving the bare name
        // "FileManager.dll" needs.
        std::ofstream(pathOf(root.at("FileManager.dll"))) << "library";
    }

    bool enter(const std::vector<std::string>& arguments)
    {
        return CommandLine(arguments).enterGameFolder(boxes);
    }

    // Asks the file system whether both paths lead to the same folder, so two spellings of one
    // path still match. It throws if the folder does not exist.
    bool isCurrent(const std::string& folder) const { return fs::equivalent(fs::current_path(), pathOf(folder)); }
};

TEST_F(GameArgument, WithoutAnArgumentTheCurrentFolderStays)
{
    EXPECT_TRUE(enter({}));
    EXPECT_TRUE(isCurrent(root.path()));
    EXPECT_TRUE(boxes.met.empty());
}

// What each command line makes current, or refuses.
struct AcceptedCase {
    // Becomes part of the test's name, so it keeps to letters, digits and underscores and is
    // unique within its table.
    const char* name;
    // Below the made-up place, which is current; "ODD" stands for the odd
    // folder's full path.
    std::string argument;
    std::string entered; // empty for the place itself
};

class AcceptedArgument : public GameArgument, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedArgument, MakesTheGameFolderCurrent)
{
    std::string argument = GetParam().argument;
    std::string entered = root.at(GetParam().entered);
    // The marker and everything before it give way to the full path, and what follows is kept.
    // "ODD/FileManager.dll" becomes the odd folder's path plus "/FileManager.dll"; in the expected
    // folder the prefix that root.at put in front is dropped, since the odd path is already
    // complete.
    for (std::string* path : {&argument, &entered})
        if (const std::size_t at = path->find("ODD"); at != std::string::npos)
            *path = odd + path->substr(at + 3);
    // The message is built only on failure, and a failure may come without a box, so front() is
    // reached only when one was recorded.
    ASSERT_TRUE(enter({argument})) << (boxes.met.empty() ? "" : boxes.met.front().detail);
    EXPECT_TRUE(isCurrent(entered));
    EXPECT_TRUE(boxes.met.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedArgument,
    testing::Values(
        AcceptedCase{"the_folder", "game", "game"},
        AcceptedCase{"the_folder_with_a_separator_after_it", "game/", "game"},
        AcceptedCase{"the_library_s_path", "game/FileManager.dll", "game"},
        AcceptedCase{"the_library_s_path_in_another_letter_case", "game/FILEMANAGER.DLL", "game"},
        AcceptedCase{"the_library_s_bare_name_in_the_current_folder", "FileManager.dll", ""},
        AcceptedCase{"a_folder_with_spaces_and_letters_outside_ascii", "ODD", "ODD"},
        AcceptedCase{"the_library_in_that_folder", "ODD/FileManager.dll", "ODD"}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    // A list, because the number of arguments can itself be the reason for the refusal.
    std::vector<std::string> arguments;
    const char* said; // what the detail says of what was given
};

class RefusedArgument : public GameArgument, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedArgument, ShowsTheNotFoundBoxAndStays)
{
    EXPECT_FALSE(enter(GetParam().arguments));
    // Stops the test here unless there is exactly one box, since the lines below index it.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    const std::string& detail = boxes.met[0].detail;
    // Each argument must be quoted back in the detail: the empty one as a bare pair of quotes,
    // while for "game" given twice a single occurrence satisfies both rounds.
    for (const std::string& argument : GetParam().arguments)
        EXPECT_NE(detail.find('"' + argument + '"'), std::string::npos) << detail;
    EXPECT_NE(detail.find(GetParam().said), std::string::npos) << detail;
    EXPECT_NE(detail.find(Expected), std::string::npos) << detail;
    EXPECT_TRUE(isCurrent(root.path()));
}

// Either "game" alone would be accepted, so that row is refused for the count alone. The row with
// "--help" and a folder shows that the option gets no special treatment beside a second argument.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArgument,
    testing::Values(RefusedCase{"a_missing_path", {"no such game"}, "names no folder or file"},
                    RefusedCase{"the_library_in_a_folder_that_is_not_there", {"gone/FileManager.dll"},
                                "names no folder or file"},
                    RefusedCase{"a_file_that_is_not_the_library", {"notes.txt"}, "a file other than FileManager.dll"},
                    RefusedCase{"two_game_folders", {"game", "game"}, "2 arguments"},
                    RefusedCase{"help_with_a_folder", {"--help", "game"}, "2 arguments"},
                    RefusedCase{"an_option_it_does_not_have", {"--verbose"}, "names no folder or file"},
                    RefusedCase{"an_empty_argument", {""}, "names no folder or file"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(GameArgument, HelpPrintsTheUsageAndEntersNothing)
{
    const CommandLine commandLine({"--help"});
    const std::optional<std::string> text = commandLine.printout();
    ASSERT_TRUE(text);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(text->rfind("Usage: bunkwick [GAME]\n", 0), 0u) << *text;
    EXPECT_NE(text->find("--version"), std::string::npos);
    // Asking for help is no refusal: the call succeeds without a move, although the program has
    // only text to print.
    EXPECT_TRUE(commandLine.enterGameFolder(boxes));
    EXPECT_TRUE(isCurrent(root.path()));
}

TEST_F(GameArgument, VersionPrintsTheFileVersionOfTheProgramsResource)
{
    CommandLine::Services services;
    services.programFile = madeUpProgram("no_flag");
    // An optional without a value compares unequal to the text, so a missing printout fails here
    // without being dereferenced.
    EXPECT_EQ(CommandLine({"--version"}, services).printout(), "Bunkwick 2.5.0.1\n");
}

TEST_F(GameArgument, VersionOfAProgramWithoutAResourceSaysSoInThePrintout)
{
    CommandLine::Services services;
    // A plain text file that exists but carries no version resource.
    services.programFile = root.at("notes.txt");
    const std::optional<std::string> text = CommandLine({"--version"}, services).printout();
    ASSERT_TRUE(text);
    // Only the text up to the error number is compared. The last line then ends right after
    // "Bunkwick ", with nothing where the version would stand.
    EXPECT_EQ(text->rfind("Bunkwick: GetFileVersionInfoSize error #:", 0), 0u) << *text;
    EXPECT_TRUE(text->ends_with("\nBunkwick \n")) << *text;
}

TEST_F(GameArgument, AFolderThatCannotBeEnteredIsRefusedNamingIt)
{
    CommandLine::Services services;
    // The folder exists and holds the library, so only this answer makes the entering fail.
    services.enterFolder = [](const std::string&) { return false; };
    EXPECT_FALSE(CommandLine({root.at("game")}, services).enterGameFolder(boxes));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    EXPECT_NE(boxes.met[0].detail.find("could not open the folder \"" + root.at("game") + '"'), std::string::npos)
        << boxes.met[0].detail;
}

TEST_F(GameArgument, NoArgumentPrintsNothing)
{
    // Tests for the absence of a value; an empty string would count as a printout and fail.
    EXPECT_FALSE(CommandLine({}).printout());
    EXPECT_FALSE(CommandLine({root.at("game")}).printout());
}

} // namespace

// Started with no folder: where the game's folder comes from before any
// window is made.
struct UnknownFolderCase {
    const char* name;
    std::vector<std::string> arguments;
    // What the folder started in holds, and the program's own folder ("" for
    // a system where the program never lies in the game's folder).
    const char* libraryHere;
    const char* ownFolder;
    // What gameFolderStillUnknown must answer once enterGameFolder has run.
    bool stillUnknown;
    // The folder current afterwards.
    const char* currentAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then show the case's name instead of its raw bytes.
void PrintTo(const UnknownFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameFolderStillUnknown : public testing::TestWithParam<UnknownFolderCase> {
protected:
    TemporaryFolder root;
    CurrentFolderGuard here{root.path()};

    GameFolderStillUnknown()
    {
        // The three folders lie side by side, which is why "../own-empty" leads from "started" to
        // its neighbour. "started" stays empty here, and each case adds its own library or none.
        for (const char* folder : {"started", "own-game", "own-empty"})
            fs::create_directory(pathOf(root.at(folder)));
        std::ofstream(pathOf(root.at("own-game/FileManager.dll"))) << "library";
    }
};

TEST_P(GameFolderStillUnknown, ChoosesOnlyWhereNoLibraryIsFound)
{
    const UnknownFolderCase& c = GetParam();
    if (*c.libraryHere)
        std::ofstream(pathOf(root.at(std::string("started/") + c.libraryHere))) << "library";
    // Has to come before enterGameFolder, which takes the current folder as its starting point.
    fs::current_path(pathOf(root.at("started")));
    CommandLineServices services;
    services.ownFolder = *c.ownFolder ? root.at(c.ownFolder) : std::string();
    const CommandLine commandLine(c.arguments, services);
    RecordingMessageBoxes boxes;
    // True in every row, even where no library is found: an unknown folder is not a refusal but is
    // reported by the separate question below, asked afterwards.
    ASSERT_TRUE(commandLine.enterGameFolder(boxes));

    EXPECT_EQ(commandLine.gameFolderStillUnknown(), c.stillUnknown);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), pathOf(root.at(c.currentAfter))));
    EXPECT_TRUE(boxes.met.empty());
}

// The rows fix the order of preference. A library in the starting folder wins over the own folder,
// which is entered only when the start holds none. A folder given as an argument settles the
// matter even without a library, so "own-game" is passed over in the last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFolderStillUnknown,
    testing::Values(
        UnknownFolderCase{"LibraryHere", {}, "FileManager.dll", "own-game", false, "started"},
        // The main window says what is wrong with the name.
        UnknownFolderCase{"LibraryHereInAnotherCase", {}, "filemanager.DLL", "", false, "started"},
        UnknownFolderCase{"NothingHereAndNoOwnFolder", {}, "", "", true, "started"},
        UnknownFolderCase{"NothingHereButTheOwnFolderHoldsIt", {}, "", "own-game", false, "own-game"},
        UnknownFolderCase{"NothingHereNorInTheOwnFolder", {}, "", "own-empty", true, "started"},
        // A folder given keeps the main window's box for a missing library.
        UnknownFolderCase{"AFolderGivenWithoutTheLibrary", {"../own-empty"}, "", "own-game", false, "own-empty"}),
    [](const testing::TestParamInfo<UnknownFolderCase>& info) { return info.param.name; });

TEST_F(GameArgument, AChosenFolderIsEnteredAndNoneChosenEndsWithTheNotFoundBox)
{
    const CommandLine commandLine({});
    EXPECT_TRUE(commandLine.enterChosenFolder(root.at("game"), boxes));
    EXPECT_TRUE(isCurrent(root.at("game")));
    EXPECT_TRUE(boxes.met.empty());

    // The first call has already moved to "game", so that is the folder the box has to name as
    // searched. Since that call recorded nothing, the count of one belongs to this call alone.
    EXPECT_FALSE(commandLine.enterChosenFolder(std::nullopt, boxes));
    ASSERT_EQ(boxes.met.size(), 1U);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    EXPECT_NE(boxes.met[0].detail.find("Bunkwick looked for it in this folder:\n" + platform::currentFolder() + "\n"),
              std::string::npos)
        << boxes.met[0].detail;
    EXPECT_NE(boxes.met[0].detail.find("No game's folder was chosen."), std::string::npos) << boxes.met[0].detail;
    EXPECT_EQ(boxes.met[0].detail.find("its own folder"), std::string::npos) << "no own folder to name";
}

// Where the program's own folder was looked in too, the box names it, once.
TEST_F(GameArgument, NoneChosenNamesTheProgramsOwnFolderWhereItWasLookedIn)
{
    // The first own folder differs from the current one and must be named. The second is the
    // current folder with a separator after it, and must be recognized as the same place and not
    // named again.
    for (const std::string& own : {root.at("game") + "/", root.path() + "/"}) {
        CommandLineServices services;
        services.ownFolder = own;
        RecordingMessageBoxes met;
        EXPECT_FALSE(CommandLine({}, services).enterChosenFolder(std::nullopt, met));
        ASSERT_EQ(met.met.size(), 1U);
        const bool elsewhere = own != root.path() + "/";
        // Comparing the search's outcome with the flag checks presence in the first round and
        // absence in the second.
        EXPECT_EQ(met.met[0].detail.find("and in its own folder:\n" + own + "\n") != std::string::npos, elsewhere)
            << met.met[0].detail;
    }
}

// Before the chooser, with no folder known yet: the windows' titles alone
// tell whether the game runs.
struct RunningGameCase {
    const char* name;
    std::vector<std::string> titles;
    bool refused;
};

void PrintTo(const RunningGameCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameRunningBeforeChoice : public testing::TestWithParam<RunningGameCase> {};

TEST_P(GameRunningBeforeChoice, ShowsTheMainWindowsBoxOnlyForTheGamesWindow)
{
    CommandLineServices services;
    // Needs no capture, because GetParam is a static member; it is read when the titles are asked
    // for.
    services.windowTitles = [] { return GetParam().titles; };
    RecordingMessageBoxes boxes;
    EXPECT_EQ(CommandLine({}, services).gameRunningBeforeChoice(boxes), GetParam().refused);
    // Leaves early because without a refusal there is no box to index below.
    if (!GetParam().refused) {
        EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text;
        return;
    }
    ASSERT_EQ(boxes.met.size(), 1U);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, "FileManager.dll cannot be patched while SH3 is running. \r\nBunkwick will now exit.");
}

// Together the rows ask for a title that starts with the game's name in any letter case:
// "silenthunter3" counts, "About SilentHunter3" has the name too late, and "Silent Hunter3" has a
// space inside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameRunningBeforeChoice,
    testing::Values(RunningGameCase{"TheGamesWindowAmongOthers", {"Desktop", "SilentHunter3 - patrol"}, true},
                    RunningGameCase{"TheGamesWindowAlone", {"silenthunter3"}, true},
                    RunningGameCase{"NoWindowsAtAll", {}, false},
                    RunningGameCase{"TitlesThatOnlyLookLikeTheGame", {"Silent Hunter3", "About SilentHunter3"}, false}),
    [](const testing::TestParamInfo<RunningGameCase>& info) { return info.param.name; });
