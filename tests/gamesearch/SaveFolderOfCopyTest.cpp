#include "CurrentFolder.h"
#include "CurrentFolderGuard.h"
#include "MadeUpHome.h"
#include "SaveFolder.h"

#include <gtest/gtest.h>

namespace {

// A Steam copy, outside any Wine prefix, whose manifest names it; the case
// says whether Steam has made its Proton prefix yet.
struct SteamCopyCase {
    const char* what;
    bool prefixMade;

    friend void PrintTo(const SteamCopyCase& c, std::ostream* os) { *os << c.what; }
};

class SaveFolderOfSteamCopy : public testing::TestWithParam<SteamCopyCase> {};

TEST_P(SaveFolderOfSteamCopy, LiesInItsProtonPrefixOnceThatIsMade)
{
    MadeUpHome home;
    home.copy("Library/steamapps/common/Silent Hunter III");
    home.file("Library/steamapps/appmanifest_228280.acf",
              R"("AppState" { "appid" "228280" "installdir" "Silent Hunter III" })");
    if (GetParam().prefixMade)
        home.folder("Library/steamapps/compatdata/228280/pfx/drive_c/users/steamuser");
    const std::optional<std::string> place =
        gamesearch::saveFolderOfCopy(home.at("Library/steamapps/common/Silent Hunter III"), "GWX");
    if (GetParam().prefixMade)
        EXPECT_EQ(place, home.at("Library/steamapps/compatdata/228280/pfx/drive_c/users/steamuser/Documents/GWX"));
    else
        EXPECT_EQ(place, std::nullopt) << "the hint keeps its words for a game whose prefix is not there";
}

INSTANTIATE_TEST_SUITE_P(Prefixes, SaveFolderOfSteamCopy,
                         testing::Values(SteamCopyCase{"prefix_made", true},
                                         SteamCopyCase{"prefix_not_made_yet", false}),
                         [](const testing::TestParamInfo<SteamCopyCase>& info) { return info.param.what; });

TEST(SaveFolderOfSteamCopy, EnteredThroughALinkedCommonFolderLiesInItsLibrarysPrefix)
{
    // steamapps/common moved to another disk and linked back, as players do
    // when a disk fills up; the manifests and the prefixes stay behind.
    MadeUpHome home;
    home.copy("disk2/common/Silent Hunter III");
    home.link("Library/steamapps/common", home.at("disk2/common"));
    home.file("Library/steamapps/appmanifest_228280.acf",
              R"("AppState" { "appid" "228280" "installdir" "Silent Hunter III" })");
    home.folder("Library/steamapps/compatdata/228280/pfx/drive_c/users/steamuser");
    const CurrentFolderGuard back(home.path());

    // As the program enters the copy the chooser took, and reads the hint.
    ASSERT_TRUE(platform::setCurrentFolder(home.at("Library/steamapps/common/Silent Hunter III")));
    EXPECT_EQ(gamesearch::saveFolderOfCopy(platform::currentFolder(), "GWX"),
              home.at("Library/steamapps/compatdata/228280/pfx/drive_c/users/steamuser/Documents/GWX"));
}

} // namespace
