#include "SaveFolder.h"

#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Made-up Wine prefixes, each with the game installed below its drive_c, and
// a home whose Documents Wine may link to. Each case names the game's folder
// and where the saved games of the name "SH3" must be said to go (empty when
// it cannot be told), both below the made-up place.
struct PlaceCase {
    const char* name;
    std::string game;
    std::string saves;
};

class SaveFolderPlace : public testing::TestWithParam<PlaceCase> {
protected:
    TemporaryFolder place;

    void makePrefix(const std::string& prefix, const std::vector<std::string>& users)
    {
        place.makeFolder(prefix + "/drive_c/Program Files/Ubisoft/SH3");
        place.write(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
        for (const std::string& user : users)
            place.makeFolder(prefix + "/drive_c/users/" + user);
        place.makeFolder(prefix + "/drive_c/users/Public/Documents");
    }

    SaveFolderPlace()
    {
        place.makeFolder("home/Documents");
        // As Wine makes it: the user's Documents a link to the home's.
        makePrefix("linked/.wine", {"player"});
        fs::create_directory_symlink(place.at("home/Documents"), place.at("linked/.wine/drive_c/users/player/Documents"));
        // A prefix whose Documents is a folder of its own.
        makePrefix("plain", {"player"});
        place.makeFolder("plain/drive_c/users/player/Documents/SH3");
        // As Proton makes it, below Steam's compatdata.
        makePrefix("steamapps/compatdata/7000/pfx", {"steamuser"});
        place.makeFolder("steamapps/compatdata/7000/pfx/drive_c/users/steamuser/Documents");
        // Two users: which one runs the game cannot be told.
        makePrefix("shared", {"anna", "ben"});
        // A folder that looks like a prefix, but its registry is a folder.
        place.makeFolder("lookalike/drive_c/game");
        place.makeFolder("lookalike/system.reg");
        place.makeFolder("elsewhere/SH3");
    }
};

TEST_P(SaveFolderPlace, IsTheDocumentsFolderOfThePrefixAboveTheGame)
{
    const std::optional<std::string> saves = gamesearch::saveFolderOfCopy(place.at(GetParam().game), "SH3");
    if (GetParam().saves.empty()) {
        EXPECT_FALSE(saves) << *saves;
        return;
    }
    ASSERT_TRUE(saves);
    EXPECT_EQ(fs::path(*saves), fs::canonical(place.path()) / GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFolderPlace,
    testing::Values(
        PlaceCase{"a_prefix_whose_documents_wine_links_to_the_home_s", "linked/.wine/drive_c/Program Files/Ubisoft/SH3",
                  "home/Documents/SH3"},
        PlaceCase{"a_prefix_with_a_documents_folder_of_its_own", "plain/drive_c/Program Files/Ubisoft/SH3",
                  "plain/drive_c/users/player/Documents/SH3"},
        PlaceCase{"a_proton_prefix", "steamapps/compatdata/7000/pfx/drive_c/Program Files/Ubisoft/SH3",
                  "steamapps/compatdata/7000/pfx/drive_c/users/steamuser/Documents/SH3"},
        PlaceCase{"a_prefix_with_two_users", "shared/drive_c/Program Files/Ubisoft/SH3", ""},
        PlaceCase{"a_folder_whose_registry_is_no_file", "lookalike/drive_c/game", ""},
        PlaceCase{"a_folder_outside_any_prefix", "elsewhere/SH3", ""}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
