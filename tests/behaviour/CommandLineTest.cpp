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

const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";
const std::string Expected = "the path of FileManager.dll itself";

// UTF-8 text as a path on either system (a plain string is taken as the
// ANSI code page on Windows).
fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A made-up place, itself a game folder, with two game folders in it, one
// named with spaces and letters outside ASCII (and outside Windows' Western
// code page), and a file that is not the game library.
class GameArgument : public testing::Test {
protected:
    TemporaryFolder root;
    const std::string odd = root.path() + "/Spiele Ü \xe2\x98\x85 \xe6\x97\xa5\xe6\x9c\xac";
    CurrentFolderGuard here{root.path()};
    RecordingMessageBoxes boxes;

    GameArgument()
    {
        for (const std::string& game : {root.at("game"), odd}) {
            fs::create_directory(pathOf(game));
            std::ofstream(pathOf(game + "/FileManager.dll")) << "library";
        }
        std::ofstream(pathOf(root.at("notes.txt"))) << "notes";
        std::ofstream(pathOf(root.at("FileManager.dll"))) << "library";
    }

    bool enter(const std::vector<std::string>& arguments)
    {
        return CommandLine(arguments).enterGameFolder(boxes);
    }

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
    for (std::string* path : {&argument, &entered})
        if (const std::size_t at = path->find("ODD"); at != std::string::npos)
            *path = odd + path->substr(at + 3);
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
    std::vector<std::string> arguments;
    const char* said; // what the detail says of what was given
};

class RefusedArgument : public GameArgument, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedArgument, ShowsTheNotFoundBoxAndStays)
{
    EXPECT_FALSE(enter(GetParam().arguments));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    const std::string& detail = boxes.met[0].detail;
    for (const std::string& argument : GetParam().arguments)
        EXPECT_NE(detail.find('"' + argument + '"'), std::string::npos) << detail;
    EXPECT_NE(detail.find(GetParam().said), std::string::npos) << detail;
    EXPECT_NE(detail.find(Expected), std::string::npos) << detail;
    EXPECT_TRUE(isCurrent(root.path()));
}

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
    EXPECT_EQ(text->rfind("Usage: bunkwick [GAME]\n", 0), 0u) << *text;
    EXPECT_NE(text->find("--version"), std::string::npos);
    EXPECT_TRUE(commandLine.enterGameFolder(boxes));
    EXPECT_TRUE(isCurrent(root.path()));
}

TEST_F(GameArgument, VersionPrintsTheFileVersionOfTheProgramsResource)
{
    CommandLine::Services services;
    services.programFile = madeUpProgram("no_flag");
    EXPECT_EQ(CommandLine({"--version"}, services).printout(), "Bunkwick 2.5.0.1\n");
}

TEST_F(GameArgument, VersionOfAProgramWithoutAResourceSaysSoInThePrintout)
{
    CommandLine::Services services;
    services.programFile = root.at("notes.txt");
    const std::optional<std::string> text = CommandLine({"--version"}, services).printout();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("Bunkwick: GetFileVersionInfoSize error #:", 0), 0u) << *text;
    EXPECT_TRUE(text->ends_with("\nBunkwick \n")) << *text;
}

TEST_F(GameArgument, AFolderThatCannotBeEnteredIsRefusedNamingIt)
{
    CommandLine::Services services;
    services.enterFolder = [](const std::string&) { return false; };
    EXPECT_FALSE(CommandLine({root.at("game")}, services).enterGameFolder(boxes));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, MissingNotice);
    EXPECT_NE(boxes.met[0].detail.find("could not open the folder \"" + root.at("game") + '"'), std::string::npos)
        << boxes.met[0].detail;
}

TEST_F(GameArgument, NoArgumentPrintsNothing)
{
    EXPECT_FALSE(CommandLine({}).printout());
    EXPECT_FALSE(CommandLine({root.at("game")}).printout());
}

} // namespace
