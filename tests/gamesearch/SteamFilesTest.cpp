/*
 * Checks from memory how Steam's text files are read: the list of libraries, the manifests that
 * tie an install folder to a number, and the Proton prefix that number leads to. Library lists and
 * manifests go through readKeyValues first, which gives nothing for broken text, and what it
 * returns is handed to steamLibraryPaths or manifestAppId. The Proton cases go the whole way
 * through protonSaveFolder, on a SearchSystem answered from a map of files and a list of folders.
 */
#include "KeyValue.h"
#include "SaveFolder.h"
#include "SteamLibraries.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace {

struct LibraryListCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the others in its table.
    const char* what;
    // Does not own its bytes: they must be a literal or one of the namespace's strings below,
    // which live until the program ends.
    std::string_view text;
    // Nothing when the file is to be taken for broken.
    std::optional<std::vector<std::string>> libraries;

    // GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
    // case's raw bytes.
    friend void PrintTo(const LibraryListCase& c, std::ostream* os) { *os << c.what; }
};

class LibraryList : public testing::TestWithParam<LibraryListCase> {};

TEST_P(LibraryList, GivesTheLibrariesInTheFilesOrder)
{
    const std::optional<std::vector<gamesearch::KeyValue>> file = gamesearch::readKeyValues(GetParam().text);
    // Broken text and a sound file without libraries are different answers: nothing against an
    // empty list. As a mismatch ends the test here, the expected list can be dereferenced below
    // whenever the file was read.
    ASSERT_EQ(file.has_value(), GetParam().libraries.has_value());
    if (file) {
        EXPECT_EQ(gamesearch::steamLibraryPaths(*file), *GetParam().libraries);
    }
}

// Opens one block more than the limit and closes as many, so the braces balance and only the depth
// is left to refuse. With a limit of 3, i runs from 0 to 3 and gives four blocks.
const std::string deeplyNested = [] {
    std::string text;
    for (std::size_t i = 0; i <= gamesearch::KeyValueDepthLimit; ++i)
        text += "\"k\" { ";
    return text + std::string(gamesearch::KeyValueDepthLimit + 1, '}');
}();

// Exactly as deep as allowed. The first line opens two blocks, so the loop starts at 2: with a
// limit of 5 it adds three, and five braces close them. The path stands before the inner blocks
// and must still be found.
const std::string nestedToTheLimit = [] {
    std::string text = "\"libraryfolders\" { \"0\" { \"path\" \"/deep\" ";
    for (std::size_t i = 2; i < gamesearch::KeyValueDepthLimit; ++i)
        text += "\"k\" { ";
    return text + std::string(gamesearch::KeyValueDepthLimit, '}');
}();

// Broken texts expect nullopt; readable ones that name no library expect an empty vector. The
// binary case needs its sv suffix: without it the view would end at the leading zero byte and be
// the empty file, which is not broken. Its literal is split after \x01 because the digit 1 would
// otherwise be read as part of the escape. A byte order mark is dropped at the start of the file
// but belongs to the key when it stands inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Files, LibraryList,
    testing::Values(
        LibraryListCase{"current_layout_with_escaped_backslashes",
                        R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"123"
		"apps"
		{
			"228280"		"1534"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
	}
}
)",
                        std::vector<std::string>{R"(C:\Program Files (x86)\Steam)", R"(D:\SteamLibrary)"}},
        LibraryListCase{"older_layout_numbers_name_the_paths",
                        R"("LibraryFolders" { "TimeNextStatsReport" "1640995200" "ContentStatsID" "-45" )"
                        R"("1" "/mnt/games/SteamLibrary" "2" "/media/disk/Steam" })",
                        std::vector<std::string>{"/mnt/games/SteamLibrary", "/media/disk/Steam"}},
        LibraryListCase{"comments_conditions_bare_words_and_letter_case",
                        "// written by hand\n\"LIBRARYFOLDERS\" // the list\n{\n  1 { Path /srv/Steam [$LINUX] }\n"
                        "  \"2\" { \"PATH\" \"/srv/Two\" } // two\n}",
                        std::vector<std::string>{"/srv/Steam", "/srv/Two"}},
        LibraryListCase{"paths_in_other_scripts_and_escaped_quotes",
                        "\"libraryfolders\" { \"0\" { \"path\" \"/home/игрок/Steam\" } "
                        "\"1\" { \"path\" \"/mnt/ゲーム \\\"2\\\"\" } }",
                        std::vector<std::string>{"/home/игрок/Steam", "/mnt/ゲーム \"2\""}},
        LibraryListCase{"a_lone_backslash_stays", R"("libraryfolders" { "1" "D:\SteamLibrary" })",
                        std::vector<std::string>{R"(D:\SteamLibrary)"}},
        LibraryListCase{"byte_order_mark_of_a_windows_editor",
                        "\xEF\xBB\xBF\"libraryfolders\"\r\n{\r\n\t\"0\"\r\n\t{\r\n\t\t\"path\"\t\t\"D:\\\\Steam\"\r\n\t}\r\n}\r\n",
                        std::vector<std::string>{R"(D:\Steam)"}},
        LibraryListCase{"byte_order_mark_before_a_bare_key", "\xEF\xBB\xBFlibraryfolders { 1 /srv/Steam }",
                        std::vector<std::string>{"/srv/Steam"}},
        LibraryListCase{"byte_order_mark_inside_a_key_is_part_of_it",
                        "\"\xEF\xBB\xBFlibraryfolders\" { 1 /srv/Steam }", std::vector<std::string>{}},
        LibraryListCase{"blocks_nested_to_the_limit", nestedToTheLimit, std::vector<std::string>{"/deep"}},
        LibraryListCase{"empty_file_lists_nothing", "", std::vector<std::string>{}},
        LibraryListCase{"other_top_block_lists_nothing", R"("config" { "1" "/x" })", std::vector<std::string>{}},
        LibraryListCase{"unclosed_quote", R"("libraryfolders" { "1" "/x)", std::nullopt},
        LibraryListCase{"unclosed_block", R"("libraryfolders" { "0" { "path" "/x" })", std::nullopt},
        LibraryListCase{"stray_closing_brace", R"("libraryfolders" { } })", std::nullopt},
        LibraryListCase{"key_without_value", R"("libraryfolders" { "1" })", std::nullopt},
        LibraryListCase{"binary_bytes", "\0libraryfolders\0\x01" "1\0/x\0\x08\x08"sv, std::nullopt},
        LibraryListCase{"nested_beyond_the_limit", deeplyNested, std::nullopt}),
    [](const testing::TestParamInfo<LibraryListCase>& info) { return info.param.what; });

struct ManifestCase {
    const char* what;
    std::string_view text;
    std::string_view installDir;
    // Nothing when the manifest names another folder, or has no usable number.
    std::optional<std::string> appId;

    friend void PrintTo(const ManifestCase& c, std::ostream* os) { *os << c.what; }
};

class Manifest : public testing::TestWithParam<ManifestCase> {};

TEST_P(Manifest, NamesTheGameOfItsInstallFolder)
{
    const std::optional<std::vector<gamesearch::KeyValue>> file = gamesearch::readKeyValues(GetParam().text);
    // The texts of this table are all well-formed, so an expected nullopt has to come from
    // manifestAppId and not from a failed read.
    ASSERT_TRUE(file);
    EXPECT_EQ(gamesearch::manifestAppId(*file, GetParam().installDir), GetParam().appId);
}

// Serves both the manifest cases and the made-up Proton library. The nested block makes sure that
// a value which is itself a block does not disturb the search for the two keys.
constexpr std::string_view silentHunter = R"("AppState"
{
	"appid"		"228280"
	"Universe"		"1"
	"name"		"Silent Hunter III"
	"installdir"		"Silent Hunter III"
	"UserConfig" { "language" "english" }
})";

// Keys match in any letter case, but the folder's name must match exactly: "silent hunter iii"
// finds nothing. The number becomes a folder name below compatdata, which is why "../1" has to
// give nothing although the text itself reads well.
INSTANTIATE_TEST_SUITE_P(
    Manifests, Manifest,
    testing::Values(ManifestCase{"its_own_folder", silentHunter, "Silent Hunter III", "228280"},
                    ManifestCase{"another_folder", silentHunter, "Silent Hunter IV", std::nullopt},
                    ManifestCase{"folder_in_other_letter_case", silentHunter, "silent hunter iii", std::nullopt},
                    ManifestCase{"keys_in_other_letter_case", R"("appstate" { "AppID" "7" "InstallDir" "SH3" })", "SH3",
                                 "7"},
                    ManifestCase{"number_that_is_no_number", R"("AppState" { "appid" "../1" "installdir" "SH3" })",
                                 "SH3", std::nullopt},
                    ManifestCase{"byte_order_mark_at_the_start",
                                 "\xEF\xBB\xBF\"AppState\" { \"appid\" \"228280\" \"installdir\" \"SH3\" }", "SH3",
                                 "228280"},
                    ManifestCase{"no_number", R"("AppState" { "installdir" "SH3" })", "SH3", std::nullopt},
                    ManifestCase{"no_app_state", R"("libraryfolders" { "installdir" "SH3" "appid" "1" })", "SH3",
                                 std::nullopt}),
    [](const testing::TestParamInfo<ManifestCase>& info) { return info.param.what; });

// A made-up Steam library in memory: its folders and the files in them.
gamesearch::SearchSystem libraryWith(std::map<std::string, std::string> files, std::vector<std::string> folders)
{
    // The lambdas below capture copies of the arguments, so the returned system stays usable after
    // this function's parameters are gone.
    gamesearch::SearchSystem system;
    system.separator = '/';
    system.listFolder = [files](const std::string& folder, const gamesearch::SearchSystem::Visit& visit) {
        // Visits only files directly in the folder. For "/lib/steamapps", 14 characters long, the
        // search for a further slash starts at 15 and finds none in
        // "/lib/steamapps/appmanifest_1.acf", so "appmanifest_1.acf" is visited. For "/lib" the
        // slash at 14 rules the same path out. A folder given with a closing slash would match
        // nothing.
        for (const auto& [path, bytes] : files)
            if (path.rfind(folder + '/', 0) == 0 && path.find('/', folder.size() + 1) == std::string::npos)
                visit({path.substr(folder.size() + 1), false, false});
        return true;
    };
    system.readFileStart = [files](const std::string& path, std::size_t limit) -> std::optional<std::string> {
        // An unknown path gives nothing; a known one gives at most limit bytes, or the whole file
        // if it is shorter.
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second.substr(0, limit));
    };
    system.folderIdentity = [folders](const std::string& path) -> std::optional<platform::FolderIdentity> {
        // Compares whole strings, so a folder exists only in the exact spelling of the list. Its
        // position there makes the identity, which keeps two different paths apart.
        const auto found = std::find(folders.begin(), folders.end(), path);
        if (found == folders.end())
            return std::nullopt;
        return platform::FolderIdentity{1, static_cast<std::uint64_t>(found - folders.begin())};
    };
    return system;
}

struct ProtonCase {
    const char* what;
    std::string gameFolder;
    // The only folders that exist for folderIdentity; those implied by the paths of the manifests
    // are not added.
    std::vector<std::string> folders;
    std::optional<std::string> saveFolder;

    friend void PrintTo(const ProtonCase& c, std::ostream* os) { *os << c.what; }
};

class ProtonPrefix : public testing::TestWithParam<ProtonCase> {};

TEST_P(ProtonPrefix, HoldsTheSaveFolderOfACopyInASteamLibrary)
{
    // The map hands the manifests out in sorted order: one for another folder, then the matching
    // one, then one whose block is never closed. The broken one must not keep the search from its
    // answer.
    const gamesearch::SearchSystem system = libraryWith(
        {{"/lib/steamapps/appmanifest_1.acf", R"("AppState" { "appid" "1" "installdir" "Other" })"},
         {"/lib/steamapps/appmanifest_228280.acf", std::string(silentHunter)},
         {"/lib/steamapps/appmanifest_9.acf", "\"AppState\" { broken"}},
        GetParam().folders);
    // Only the pfx folder is listed as existing, so the expected path below it is put together
    // without Documents being there.
    EXPECT_EQ(gamesearch::protonSaveFolder(GetParam().gameFolder, "GWX", system), GetParam().saveFolder);
}

// The first case ends its folder with a slash and the second does not; both have to be understood.
// The last one has a folder name that the manifest knows, but lies beside common instead of in it,
// and so gives nothing even with the prefix made.
INSTANTIATE_TEST_SUITE_P(
    Copies, ProtonPrefix,
    testing::Values(
        ProtonCase{"prefix_made", "/lib/steamapps/common/Silent Hunter III/",
                   {"/lib/steamapps/compatdata/228280/pfx"},
                   "/lib/steamapps/compatdata/228280/pfx/drive_c/users/steamuser/Documents/GWX"},
        ProtonCase{"prefix_not_made_yet", "/lib/steamapps/common/Silent Hunter III", {}, std::nullopt},
        ProtonCase{"copy_no_manifest_names", "/lib/steamapps/common/SH3 copy",
                   {"/lib/steamapps/compatdata/228280/pfx"}, std::nullopt},
        ProtonCase{"copy_outside_steamapps_common", "/lib/steamapps/Silent Hunter III",
                   {"/lib/steamapps/compatdata/228280/pfx"}, std::nullopt}),
    [](const testing::TestParamInfo<ProtonCase>& info) { return info.param.what; });

} // namespace
