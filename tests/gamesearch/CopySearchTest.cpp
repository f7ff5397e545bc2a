/*
 * Runs the search for copies of the game over folder trees made for the test and compares what it
 * lists with what each case expects. A case first fills a MadeUpHome, then searchHome builds a
 * search system and base folders that point at it, lets the case change either, and runs
 * CopySearch on a thread of its own under a time limit. Results are compared as ordered lists, so
 * a copy listed twice or out of turn fails like a missing one. Bad input is judged beside a sound
 * copy that must still be found, and launcher records also by the save folder each copy is given.
 */
#include "CopySearch.h"
#include "MadeUpHome.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace std::string_view_literals;

namespace gamesearch {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in GameCopy's own
// namespace; elsewhere a failed comparison would not print copies this way. The source is left
// out: two copies that differ in nothing else look alike in the message.
void PrintTo(const GameCopy& copy, std::ostream* os)
{
    *os << copy.folder << " (" << copy.saveFolder << ")";
}
} // namespace gamesearch

namespace {

// A copy as a case expects it: its folder below the home, and its save folder.
struct Found {
    // Relative to the made-up home, whose real path is not known until the test runs; expected()
    // puts the home in front.
    std::string folder;
    std::string saveFolder;
    gamesearch::GameSource source;
};

using enum gamesearch::GameSource;

// One made-up home and what the search should say of it, used by both SearchOverHome and BadInput.
// Cases fill it by position, so a new member belongs at the end with a default, or the values in
// the existing cases shift.
struct HomeCase {
    // Also becomes the test's name, so it may hold nothing but ASCII letters, digits and
    // underscores and has to be unique within its instantiation.
    const char* what;
    // Fills the home before the search starts. In BadInput the home already holds one sound copy
    // by then.
    std::function<void(MadeUpHome&)> make;
    // In the order the search lists them. SearchOverHome takes this as the whole result; BadInput
    // appends its own sound copy at the end.
    std::vector<Found> copies;
    // What the case changes in the system or its base folders, for what a real
    // home here cannot show.
    std::function<void(gamesearch::SearchSystem&, platform::BaseFolders&, const MadeUpHome&)> adjust = {};
    // How many folders the search may go through in one place. The search's own default stands
    // unless a case lowers it, as two do with 3 and 200, to reach the limit with a small tree.
    std::size_t folderLimit = gamesearch::SearchLimits{}.foldersPerPlace;
    // The places the search says it left partly unsearched, below the home.
    std::vector<std::string> cutShort = {};

    // Prints the case by its name; without it GoogleTest has no readable form for a struct that
    // holds std::function members.
    friend void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }
};

// The search over the home with this system's places, as the program runs
// it; a search that does not end in time fails rather than hang the run.
gamesearch::SearchResult searchHome(const HomeCase& test, const MadeUpHome& home)
{
    // A new system for each search, so that the calls one case replaces do not carry over to the
    // next.
    gamesearch::SearchSystem system;
    // Hands names through byte for byte, so that a case can write the expected save folder as a
    // plain string whatever encoding the machine uses.
    system.decodeName = [](std::string_view bytes) { return std::string(bytes); };
    platform::BaseFolders bases =
        platform::baseFolders([&home](const std::string& name) { return home.environment(name); });
    // The machine's own users are none of the test's business.
    bases.otherHomes.clear();
    // Has to come after otherHomes is cleared, as one case fills that list again, and before the
    // search reads either object. The check is needed because calling an empty std::function
    // throws.
    if (test.adjust)
        test.adjust(system, bases, home);
    // Declared before the future, which makes it outlive the thread that reads it: the future is
    // destroyed first, and its destructor waits for that thread. The same holds for system and
    // bases, which the thread uses by reference.
    const std::atomic<bool> stop = false;
    auto search = std::async(std::launch::async,
                             [&] {
        gamesearch::SearchLimits limits;
        limits.foldersPerPlace = test.folderLimit;
        return gamesearch::CopySearch(system, stop, limits).search(bases);
    });
    // Waits for the result without taking it, so that a walk caught in a loop or a read that
    // blocks shows up as a failure with a message.
    if (search.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "the search did not end within 30 s";
        // Returning or throwing here would not help: the destructor of a future from std::async
        // waits for its task, so the run would hang after all. Ending the process is the way out.
        std::abort();
    }
    // An exception thrown by the search is rethrown here, on the test's own thread, where
    // GoogleTest reports it as a failure of this case.
    return search.get();
}

// Turns the short form of a case into full copies: "opt/Steam/steamapps/common/SH3" becomes that
// path below the home, while save folder and source stay as written. The order is kept, since the
// comparison depends on it. The save place is left at its default; the tests that care about it
// compare it themselves.
std::vector<gamesearch::GameCopy> expected(const std::vector<Found>& copies, const MadeUpHome& home)
{
    std::vector<gamesearch::GameCopy> full;
    for (const Found& copy : copies)
        full.push_back({home.at(copy.folder), copy.saveFolder, copy.source});
    return full;
}

class SearchOverHome : public testing::TestWithParam<HomeCase> {};

// Compares the copies and the places cut short. As cutShort is empty unless a case fills it, every
// other case also checks that the search claims to have been complete.
TEST_P(SearchOverHome, FindsEachCopyOnceInTheStoresOrder)
{
    MadeUpHome home;
    GetParam().make(home);
    const gamesearch::SearchResult found = searchHome(GetParam(), home);
    EXPECT_EQ(found.copies, expected(GetParam().copies, home));
    std::vector<std::string> cutShort;
    for (const std::string& place : GetParam().cutShort)
        cutShort.push_back(home.at(place));
    EXPECT_EQ(found.cutShort, cutShort);
}

// Two of these three end in a slash, ready for a game's folder name. flatpakSteam names Steam's
// root without one, so the cases add "/steamapps/..." to it. They stand above the constants built
// from them because constants in one source file are set up from top to bottom.
const std::string steamCommon = ".local/share/Steam/steamapps/common/";
const std::string flatpakSteam = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
const std::string wineGames = ".wine/drive_c/Games/";

// The values are given in the order of HomeCase's members. Where a case sets a folder limit but
// adjusts nothing, an empty {} holds the place of adjust.
INSTANTIATE_TEST_SUITE_P(
    Homes, SearchOverHome,
    testing::Values(
        HomeCase{"steam_with_a_second_library_reached_twice",
                 [](MadeUpHome& home) {
                     home.steam(".local/share/Steam", {home.at("mnt/SteamLibrary")});
                     // Gives the same Steam a second path. The copy in it is expected once, under
                     // .local/share/Steam.
                     home.link(".steam/steam", home.at(".local/share/Steam"));
                     home.copy(steamCommon + "Silent Hunter III", "SH3");
                     // A game folder without the game's library in it, which must not be listed.
                     home.folder(steamCommon + "Other Game/data");
                     home.copy("mnt/SteamLibrary/steamapps/common/SH3 GWX", "GWX");
                 },
                 {{steamCommon + "Silent Hunter III", "My Documents\\SH3", Steam},
                  {"mnt/SteamLibrary/steamapps/common/SH3 GWX", "My Documents\\GWX", Steam}}},
        HomeCase{"steam_reached_through_its_link_named_as_its_list_names_it",
                 [](MadeUpHome& home) {
                     // Steam lies in a folder that is reached through the link alone. The copy is
                     // expected under opt/Steam, not under .steam/steam, so the folder is not
                     // simply named after the path that led to it.
                     home.steam("opt/Steam", {});
                     home.link(".steam/steam", home.at("opt/Steam"));
                     home.copy("opt/Steam/steamapps/common/SH3", "SH3");
                 },
                 {{"opt/Steam/steamapps/common/SH3", "My Documents\\SH3", Steam}}},
        HomeCase{"flatpak_steam_with_two_libraries_in_the_older_layout",
                 [](MadeUpHome& home) {
                     // In this layout the numbered keys hold the library paths themselves, beside
                     // a key that is no library at all: the "1" after TimeNextStatsReport must not
                     // be taken for a path. The folder names outside ASCII have to come through
                     // unchanged.
                     home.file(flatpakSteam + "/steamapps/libraryfolders.vdf",
                               "\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"1\" \"" + home.at("mnt/Вторая")
                                   + "\" \"2\" \"" + home.at("mnt/三") + "\" }");
                     // The copies are made in the order C, B, A and expected as A, B, C: Steam's
                     // own library first, then the listed ones by their number.
                     home.copy("mnt/三/steamapps/common/SH3", "C");
                     home.copy("mnt/Вторая/steamapps/common/SH3", "B");
                     home.copy(flatpakSteam + "/steamapps/common/SH3", "A");
                 },
                 {{flatpakSteam + "/steamapps/common/SH3", "My Documents\\A", SteamFlatpak},
                  {"mnt/Вторая/steamapps/common/SH3", "My Documents\\B", SteamFlatpak},
                  {"mnt/三/steamapps/common/SH3", "My Documents\\C", SteamFlatpak}}},
        HomeCase{"steam_then_each_kind_of_prefix",
                 [](MadeUpHome& home) {
                     // WINEPREFIX names a prefix besides the usual .wine, and both are searched,
                     // the named one first. The copies below are made in another order than the
                     // expected one, so the result cannot pass by following the order of creation.
                     home.setEnvironment("WINEPREFIX", home.at("prefixes/custom"));
                     home.copy("Games/Heroic/Prefixes/sh3/drive_c/Games/SH3", "E");
                     home.copy(".local/share/bottles/bottles/Sub/drive_c/Program Files/SH3", "D");
                     home.copy("Games/silent-hunter-iii/drive_c/GOG Games/Silent Hunter 3", "C");
                     home.copy(".wine/drive_c/Program Files (x86)/Ubisoft/Silent Hunter III", "B");
                     home.copy("prefixes/custom/drive_c/Games/SH3", "A");
                     home.copy("snap/steam/common/.local/share/Steam/steamapps/common/SH3", "S");
                 },
                 {{"snap/steam/common/.local/share/Steam/steamapps/common/SH3", "My Documents\\S", SteamSnap},
                  {"prefixes/custom/drive_c/Games/SH3", "My Documents\\A", WinePrefix},
                  {".wine/drive_c/Program Files (x86)/Ubisoft/Silent Hunter III", "My Documents\\B", WinePrefix},
                  {"Games/silent-hunter-iii/drive_c/GOG Games/Silent Hunter 3", "My Documents\\C", Lutris},
                  {".local/share/bottles/bottles/Sub/drive_c/Program Files/SH3", "My Documents\\D", Bottles},
                  {"Games/Heroic/Prefixes/sh3/drive_c/Games/SH3", "My Documents\\E", Heroic}}},
        HomeCase{"a_decoy_too_short_and_a_loop",
                 [](MadeUpHome& home) {
                     // The two lengths lie on either side of the limit: with 38522 the folder is
                     // passed over, with 38523 it is listed. A change to the least length the
                     // search accepts has to change both numbers.
                     home.copy(wineGames + "Short", "SH3", 38522);
                     home.copy(wineGames + "Just long enough", "SH3", 38523);
                     // Leads from inside the walk back to the top of the drive, so a walk that
                     // followed links would find the same folders again and again.
                     home.link(wineGames + "Loop/back", home.at(".wine/drive_c"));
                     // The next links would each give a copy if the walk went through them: this
                     // one a second path to a copy already listed, the one to elsewhere a copy
                     // outside the prefix. Neither is expected.
                     home.link(wineGames + "Linked copy", home.at(wineGames + "Just long enough"));
                     home.copy("elsewhere/SH3", "Out");
                     home.link(wineGames + "Link out", home.at("elsewhere"));
                 },
                 {{wineGames + "Just long enough", "My Documents\\SH3", WinePrefix}}},
        HomeCase{"too_deep_for_the_walk",
                 [](MadeUpHome& home) {
                     // Counted from Games, a/b/SH3 lies three levels down and is found, a/b/c/SH3
                     // lies four levels down and is not. The case names no place cut short, so
                     // stopping at the depth limit is not reported as one, unlike running out of
                     // folders.
                     home.copy(wineGames + "a/b/SH3", "In");
                     home.copy(wineGames + "a/b/c/SH3", "Out");
                 },
                 {{wineGames + "a/b/SH3", "My Documents\\In", WinePrefix}}},
        HomeCase{"a_place_with_more_folders_than_its_share_is_cut_short_alone",
                 [](MadeUpHome& home) {
                     // Level by level: the copy beside the crowd comes before
                     // the crowd's own folders.
                     for (const char* crowd : {"a", "b", "c", "d"})
                         home.folder(wineGames + "Crowd/" + crowd);
                     // Games holds six folders, Crowd, SH3 and the four in Crowd, against a limit
                     // of 3. The copy sits on the first level and is reached before the share is
                     // used up; the place is still reported as cut short.
                     home.copy(wineGames + "SH3", "In");
                     // Lies in another prefix, which has a share of its own: the crowd in .wine
                     // must not use it up.
                     home.copy("Games/lutris/drive_c/Games/SH3", "Own");
                 },
                 {{wineGames + "SH3", "My Documents\\In", WinePrefix},
                  {"Games/lutris/drive_c/Games/SH3", "My Documents\\Own", Lutris}},
                 {},
                 3,
                 {".wine/drive_c/Games"}},
        HomeCase{"a_crowd_of_folders_beside_the_game_in_one_prefix_leaves_every_copy_found",
                 [](MadeUpHome& home) {
                     // The crowd of a real home, 25,000 folders against a share
                     // of 20,000, scaled down to keep the test quick.
                     const std::string crowd = ".wine/drive_c/Program Files (x86)/Microsoft Games/Flight Simulator X/";
                     // 250 folders on the third level below Program Files (x86), against a limit
                     // of 200. The copy in that same place, Ubisoft/Silent Hunter III, lies on the
                     // second level, so a walk level by level meets it before the crowd. A walk
                     // that went down each branch first could spend its share on the scenery.
                     for (int i = 0; i < 250; ++i)
                         home.folder(crowd + "Scenery " + std::to_string(i));
                     home.setEnvironment("WINEPREFIX", home.at("prefixes/custom"));
                     // The save folders are numbered in the order the search should list the
                     // copies, from Steam to Heroic. Only .wine's Program Files (x86) may be
                     // reported as cut short, not the whole prefix and none of the other places.
                     home.copy(steamCommon + "SH3", "1");
                     home.copy(flatpakSteam + "/steamapps/common/SH3", "2");
                     home.copy("snap/steam/common/.local/share/Steam/steamapps/common/SH3", "3");
                     home.copy("prefixes/custom/drive_c/Games/SH3", "4");
                     home.copy(".wine/drive_c/Program Files (x86)/Ubisoft/Silent Hunter III", "5");
                     home.copy("Games/lutris-a/drive_c/Games/SH3", "6");
                     home.copy("Games/lutris-b/drive_c/Program Files/Ubisoft/SH3", "7");
                     home.copy(".local/share/bottles/bottles/Sub/drive_c/Program Files/SH3", "8");
                     home.copy("Games/Heroic/Prefixes/sh3/drive_c/Games/SH3", "9");
                 },
                 {{steamCommon + "SH3", "My Documents\\1", Steam},
                  {flatpakSteam + "/steamapps/common/SH3", "My Documents\\2", SteamFlatpak},
                  {"snap/steam/common/.local/share/Steam/steamapps/common/SH3", "My Documents\\3", SteamSnap},
                  {"prefixes/custom/drive_c/Games/SH3", "My Documents\\4", WinePrefix},
                  {".wine/drive_c/Program Files (x86)/Ubisoft/Silent Hunter III", "My Documents\\5", WinePrefix},
                  {"Games/lutris-a/drive_c/Games/SH3", "My Documents\\6", Lutris},
                  {"Games/lutris-b/drive_c/Program Files/Ubisoft/SH3", "My Documents\\7", Lutris},
                  {".local/share/bottles/bottles/Sub/drive_c/Program Files/SH3", "My Documents\\8", Bottles},
                  {"Games/Heroic/Prefixes/sh3/drive_c/Games/SH3", "My Documents\\9", Heroic}},
                 {},
                 200,
                 {".wine/drive_c/Program Files (x86)"}},
        HomeCase{"steam_game_folders_that_are_links_only_where_a_manifest_names_them",
                 [](MadeUpHome& home) {
                     home.copy("disk2/Silent Hunter III", "In");
                     home.copy("disk2/Unnamed", "Out");
                     // Both links lead to a real copy on another disk, but the manifest's
                     // installdir names just this one, so it is followed and the other is not. The
                     // copy is listed under the path in Steam's library, not under disk2.
                     home.link(steamCommon + "Silent Hunter III", home.at("disk2/Silent Hunter III"));
                     home.link(steamCommon + "Unnamed", home.at("disk2/Unnamed"));
                     home.file(".local/share/Steam/steamapps/appmanifest_228280.acf",
                               R"("AppState" { "appid" "228280" "installdir" "Silent Hunter III" })");
                 },
                 {{steamCommon + "Silent Hunter III", "My Documents\\In", Steam}}},
        HomeCase{"steam_common_folder_that_is_a_link_to_another_disk",
                 [](MadeUpHome& home) {
                     home.copy("disk2/common/SH3", "SH3");
                     home.folder(".local/share/Steam/steamapps");
                     // Here the common folder itself is the link. It is followed without any
                     // manifest, unlike the links to single games in the case before, and the copy
                     // keeps its path below Steam.
                     home.link(".local/share/Steam/steamapps/common", home.at("disk2/common"));
                 },
                 {{steamCommon + "SH3", "My Documents\\SH3", Steam}}}),
    [](const testing::TestParamInfo<HomeCase>& info) { return info.param.what; });

// A home with one copy of the game in its Wine prefix, and something bad
// that the search must pass over.
class BadInput : public testing::TestWithParam<HomeCase> {};

// Adds the sound copy before the case runs, so that the case can put its bad input around it. It
// is expected last, hence the further copies of a case have to come from sources listed ahead of
// the .wine walk, such as Steam or a launcher's records. Places cut short are not compared here.
TEST_P(BadInput, IsPassedOverAndTheRestFound)
{
    MadeUpHome home;
    home.copy(wineGames + "SH3", "OK");
    GetParam().make(home);
    std::vector<Found> copies = GetParam().copies;
    copies.push_back({wineGames + "SH3", "My Documents\\OK", WinePrefix});
    EXPECT_EQ(searchHome(GetParam(), home).copies, expected(copies, home));
}

const std::string steamList = ".local/share/Steam/steamapps/libraryfolders.vdf";

// Steam's own library is searched whatever its list holds.
void steamWithList(MadeUpHome& home, std::string_view list)
{
    // The text is written as given, broken or not. The copy beside it shows that a list the search
    // cannot use does not cost Steam's own library.
    home.file(steamList, list);
    home.copy(steamCommon + "Own", "Own");
}
// What a case expects when nothing but Steam's own library counts; BadInput adds the copy from the
// Wine prefix after it.
const std::vector<Found> steamsOwn{{steamCommon + "Own", "My Documents\\Own", Steam}};

// A well-formed list that is unusual for its size alone. The loop adds whole entries until the
// text has at least 3 << 20, that is 3,145,728, bytes. Each key is the length reached so far, the
// first one 18, so no two keys are the same.
std::string huge()
{
    std::string list = "\"libraryfolders\" {";
    while (list.size() < (3 << 20))
        list += " \"" + std::to_string(list.size()) + "\" { \"path\" \"/nowhere\" }";
    return list + " }";
}

// The drive below `net` is a network drive that would not answer: any
// call that reaches it before it is judged would hang, and fails the test.
void networkDriveAt(gamesearch::SearchSystem& system, const std::string& net)
{
    // Matches the drive's root and what lies below it, not a neighbour whose name starts alike:
    // for /h/net it takes /h/net and /h/net/x but not /h/network.
    const auto onNet = [net](const std::string& path) {
        return path.rfind(net, 0) == 0 && (path.size() == net.size() || path[net.size()] == '/');
    };
    // The capture copies the present function before the assignment replaces it. Calling
    // system.folderIdentity from inside would make the wrapper call itself. After noting a failure
    // it still passes the call on, so the search runs to its end and every wrong access is listed,
    // not just the first.
    system.folderIdentity = [onNet, identify = system.folderIdentity](const std::string& folder) {
        if (onNet(folder))
            ADD_FAILURE() << "the network drive was touched at " << folder;
        return identify(folder);
    };
    system.listFolder = [onNet, list = system.listFolder](const std::string& folder,
                                                          const gamesearch::SearchSystem::Visit& visit) {
        if (onNet(folder))
            ADD_FAILURE() << "the network drive was listed at " << folder;
        return list(folder, visit);
    };
    system.readFileStart = [onNet, read = system.readFileStart](const std::string& file, std::size_t limit) {
        if (onNet(file))
            ADD_FAILURE() << "the network drive was read at " << file;
        return read(file, limit);
    };
    // Following links is an access too: a path on the drive has to be refused before the search
    // asks where its links lead.
    system.linksFollowed = [onNet, follow = system.linksFollowed](const std::string& path) {
        if (onNet(path))
            ADD_FAILURE() << "the network drive's prefix was searched at " << path;
        return follow(path);
    };
    // The one question the search may ask about the drive. It answers no for any use and yes for
    // all other folders, and replaces the system's own judgement instead of wrapping it.
    system.searchableDrive = [onNet](const std::string& folder, platform::DriveUse) { return !onNet(folder); };
}

// An empty list of copies means that the case adds nothing to the sound copy BadInput expects
// anyway.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        HomeCase{"broken_library_list",
                 [](MadeUpHome& home) { steamWithList(home, "\"libraryfolders\" { \"1\" { \"path\" \"/x\""); },
                 steamsOwn},
        HomeCase{"empty_library_list", [](MadeUpHome& home) { steamWithList(home, ""); }, steamsOwn},
        HomeCase{"binary_library_list",
                 [](MadeUpHome& home) { steamWithList(home, "\0\x02libraryfolders\0\x01\0\xff\xfe\x08"sv); },
                 steamsOwn},
        HomeCase{"huge_library_list", [](MadeUpHome& home) { steamWithList(home, huge()); }, steamsOwn},
        HomeCase{"library_list_nested_a_million_deep",
                 [](MadeUpHome& home) { steamWithList(home, std::string(1 << 20, '{')); }, steamsOwn},
        HomeCase{"library_path_that_does_not_exist",
                 [](MadeUpHome& home) {
                     // A library that is gone, a path that is not absolute and an empty one. None
                     // may give a copy or keep Steam's own library from being searched.
                     home.steam(".local/share/Steam", {home.at("gone/SteamLibrary"), "relative/path", ""});
                     home.copy(steamCommon + "Own", "Own");
                 },
                 steamsOwn},
        HomeCase{"library_that_is_a_link_back_to_the_first",
                 [](MadeUpHome& home) {
                     home.link("mnt/Again", home.at(".local/share/Steam"));
                     // The list names Steam's own folder twice, once through the link and once
                     // directly. With the library Steam itself is, that makes three ways to one
                     // copy, which is expected once.
                     home.steam(".local/share/Steam", {home.at("mnt/Again"), home.at(".local/share/Steam")});
                     home.copy(steamCommon + "Own", "Own");
                 },
                 steamsOwn},
        HomeCase{"folder_loop_of_links",
                 [](MadeUpHome& home) {
                     // A leads to B and B back to A, while Self points at itself and cannot be
                     // resolved at all. A walk through links would circle between the first two;
                     // an error on the third must not end the search.
                     home.link(wineGames + "A/to-b", home.at(wineGames + "B"));
                     home.link(wineGames + "B/to-a", home.at(wineGames + "A"));
                     home.link(wineGames + "Self", home.at(wineGames + "Self"));
                 },
                 {}},
        HomeCase{"library_that_is_a_folder",
                 [](MadeUpHome& home) { home.folder(wineGames + "Folder/FileManager.dll"); }, {}},
        HomeCase{"library_too_short", [](MadeUpHome& home) { home.copy(wineGames + "Short", "SH3", 20); }, {}},
        HomeCase{"library_named_in_other_letter_case",
                 [](MadeUpHome& home) { home.file(wineGames + "Lower/filemanager.dll", makeLibraryImage("SH3")); },
                 {}},
        HomeCase{"library_that_is_a_dangling_link",
                 [](MadeUpHome& home) { home.link(wineGames + "Dangling/FileManager.dll", home.at("nowhere.dll")); },
                 {}},
        HomeCase{"library_that_is_a_pipe",
                 [](MadeUpHome& home) {
                     home.folder(wineGames + "Pipe");
                     // Opening a pipe to read blocks until somebody writes to it, so a search that
                     // opened it without asking what it is would run into the time limit of
                     // searchHome. ASSERT_EQ leaves just this lambda when it fails, not the test.
                     ASSERT_EQ(::mkfifo(home.at(wineGames + "Pipe/FileManager.dll").c_str(), 0644), 0);
                 },
                 {}},
        HomeCase{"folder_that_may_not_be_read",
                 [](MadeUpHome& home) { home.copy(wineGames + "Locked/SH3", "No"); },
                 {},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     // Root reads every folder; the refusal is the system's answer.
                     system.listFolder = [locked = home.at(wineGames + "Locked"), list = system.listFolder](
                                             const std::string& folder, const gamesearch::SearchSystem::Visit& visit) {
                         // Answers false for Locked alone, without calling the visitor, so the
                         // copy below it stays unseen while its neighbour SH3 is still found. All
                         // other folders go to the real listing.
                         return folder != locked && list(folder, visit);
                     };
                 }},
        HomeCase{"registry_values_that_name_no_folder",
                 [](MadeUpHome& home) { home.file("not-a-folder", "text"); },
                 {},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     // Steam's registry value and the installers' entries,
                     // as the search asks for them on any system.
                     system.registrySubkeys = [](platform::RegistryRoot, const std::string&) {
                         // The same three entries come back whatever key is asked for, so each
                         // installer the search looks up meets all three kinds of bad value.
                         return std::vector<std::string>{"empty", "file", "bytes"};
                     };
                     system.registryText = [file = home.at("not-a-folder")](const platform::RegistryValue& value)
                         -> std::optional<std::string> {
                         // Steam's path and the entry "file" name an ordinary file where a folder
                         // is expected.
                         if (value.key.ends_with("file") || value.name == "SteamPath")
                             return file;
                         // The length is given because the text ends in a zero byte; without it
                         // the string would stop before that byte. Entries that match neither test
                         // get an empty text, which differs from having no value.
                         if (value.key.ends_with("bytes"))
                             return std::string("\x01\xff\x00", 3);
                         return std::string();
                     };
                 }},
        HomeCase{"library_on_a_network_drive_never_touched",
                 [](MadeUpHome& home) {
                     // Both ways to the drive, Steam's list and WINEPREFIX, lead to real copies.
                     // If the drive were searched, they would turn up in the result besides
                     // setting off the failures in networkDriveAt.
                     home.steam(".local/share/Steam", {home.at("net/SteamLibrary")});
                     home.copy("net/SteamLibrary/steamapps/common/SH3", "Net");
                     home.setEnvironment("WINEPREFIX", home.at("net/prefix"));
                     home.copy("net/prefix/drive_c/Games/SH3", "Pfx");
                 },
                 {},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     networkDriveAt(system, home.at("net"));
                 }},
        HomeCase{"removable_drive_entered_only_as_a_steam_library",
                 [](MadeUpHome& home) {
                     home.steam(".local/share/Steam", {home.at("usb/SteamLibrary")});
                     home.copy("usb/SteamLibrary/steamapps/common/SH3", "USB");
                     home.setEnvironment("WINEPREFIX", home.at("usb/prefix"));
                     home.copy("usb/prefix/drive_c/Games/SH3", "Pfx");
                 },
                 {{"usb/SteamLibrary/steamapps/common/SH3", "My Documents\\USB", Steam}},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     // Refuses what lies below usb unless it is asked about as a store's library.
                     // So usb/SteamLibrary, which Steam's list names, is searched, while
                     // usb/prefix on the same drive is not, although WINEPREFIX names it.
                     system.searchableDrive = [usb = home.at("usb/")](const std::string& folder, platform::DriveUse use) {
                         return folder.rfind(usb, 0) != 0 || use == platform::DriveUse::StoreLibrary;
                     };
                 }},
        HomeCase{"link_a_manifest_names_to_a_network_drive_is_judged_before_it_is_touched",
                 [](MadeUpHome& home) {
                     home.copy("net/SH3", "Net");
                     home.link(steamCommon + "SH3", home.at("net/SH3"));
                     home.file(".local/share/Steam/steamapps/appmanifest_228280.acf",
                               R"("AppState" { "appid" "228280" "installdir" "SH3" })");
                 },
                 {},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     const std::string net = home.at("net/");
                     // Judges by the path alone, so the link, which lies on the home's own disk,
                     // passes. The search has to ask about the folder the link leads to.
                     system.searchableDrive = [net](const std::string& folder, platform::DriveUse) {
                         return folder.rfind(net, 0) != 0;
                     };
                     // Asking for the identity of the link would follow it onto the drive, so the
                     // call itself counts as the failure, even if no copy is listed afterwards.
                     system.folderIdentity = [link = home.at(steamCommon + "SH3"),
                                              identify = system.folderIdentity](const std::string& folder) {
                         EXPECT_NE(folder, link) << "the link to a network drive was followed";
                         return identify(folder);
                     };
                 }},
        HomeCase{"library_in_another_users_home",
                 [](MadeUpHome& home) {
                     home.steam(".local/share/Steam", {home.at("other-user/SteamLibrary")});
                     home.copy("other-user/SteamLibrary/steamapps/common/SH3", "Theirs");
                 },
                 {},
                 [](gamesearch::SearchSystem&, platform::BaseFolders& bases, const MadeUpHome& home) {
                     // Undoes the clearing in searchHome for this case. The library is in Steam's
                     // list and holds a real copy, but it lies below another user's home and so
                     // must be left alone.
                     bases.otherHomes = {home.at("other-user")};
                 }}),
    [](const testing::TestParamInfo<HomeCase>& info) { return info.param.what; });

TEST(StoppedSearch, LooksNoFurther)
{
    MadeUpHome home;
    home.copy(wineGames + "SH3");
    const gamesearch::SearchSystem system;
    // Set before the search begins. The copy in the home would otherwise be found, so an empty
    // result shows that the flag is heeded.
    const std::atomic<bool> stop = true;
    EXPECT_TRUE(gamesearch::CopySearch(system, stop)
                    .search(platform::baseFolders([&home](const std::string& n) { return home.environment(n); }))
                    .copies.empty());
}

TEST(FoundCopies, AreHandedOnWhileTheSearchGoesOn)
{
    MadeUpHome home;
    home.copy(steamCommon + "SH3", "A");
    home.copy(wineGames + "SH3", "B");
    gamesearch::SearchSystem system;
    system.decodeName = [](std::string_view bytes) { return std::string(bytes); };
    std::atomic<bool> stop = false;
    std::vector<gamesearch::GameCopy> handedOn;
    // Stopped by the first copy: a copy handed on only at the end would
    // leave the second one found too.
    const gamesearch::SearchResult found =
        gamesearch::CopySearch(system, stop, {}, [&](const gamesearch::GameCopy& copy) {
            handedOn.push_back(copy);
            stop = true;
        }).search(platform::baseFolders([&home](const std::string& n) { return home.environment(n); }));
    // Steam comes before the Wine prefix, so A is the copy handed on. It also has to be in the
    // final result: stopping ends the search but does not throw away what it has found.
    const std::vector<gamesearch::GameCopy> first{{home.at(steamCommon + "SH3"), "My Documents\\A", Steam}};
    EXPECT_EQ(handedOn, first);
    EXPECT_EQ(found.copies, first);
}

// A Wine prefix as Wine makes it, with one user, whose Documents the game
// saves in.
void winePrefix(const MadeUpHome& home, const std::string& prefix)
{
    // This file is what a folder needs besides its drive_c to count as a Wine prefix: the case
    // without it in SavePlaces gets no save place. The user's name, player, is repeated in the
    // paths the tests expect.
    home.file(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
    home.folder(prefix + "/drive_c/users/player/Documents");
}

// A Steam game in Steam's own library, with its manifest and its Proton
// prefix.
void protonCopy(const MadeUpHome& home, const std::string& installDir, const std::string& appId)
{
    home.copy(steamCommon + installDir, "SH3");
    // Ties the folder's name to the app number, and the number names the folder in compatdata.
    // Without the manifest nothing here would connect the game with its prefix.
    home.file(".local/share/Steam/steamapps/appmanifest_" + appId + ".acf",
              "\"AppState\" { \"appid\" \"" + appId + "\" \"installdir\" \"" + installDir + "\" }");
    // Just the user's folder is made, with no Documents in it, yet the expected save place ends in
    // Documents/SH3: the place is given even before the game has saved anything there.
    home.folder(".local/share/Steam/steamapps/compatdata/" + appId + "/pfx/drive_c/users/steamuser");
}

TEST(SavePlaces, AreTheFolderEachCopySavesInWhereThatIsKnown)
{
    MadeUpHome home;
    protonCopy(home, "Silent Hunter III", "228280");
    protonCopy(home, "SH3 Modded", "2000000");
    winePrefix(home, ".wine");
    home.copy(wineGames + "SH3", "SH3");
    home.copy(wineGames + "SH3 Again", "SH3");
    // No prefix around it: where it saves cannot be told.
    home.copy("Games/not-a-prefix/drive_c/Games/SH3", "SH3");
    const gamesearch::SearchResult found = searchHome({"save_places", [](MadeUpHome&) {}, {}}, home);

    const std::string compatdata = home.at(".local/share/Steam/steamapps/compatdata/");
    const std::string wineDocuments = home.at(".wine/drive_c/users/player/Documents/SH3");
    // "SH3 Modded" is expected before "Silent Hunter III" although it was made later, so 2000000
    // stands before 228280. The two copies in .wine share one save folder, as both save as SH3 in
    // the same prefix. The last copy is listed without a place.
    const std::vector<std::optional<std::string>> places{
        compatdata + "2000000/pfx/drive_c/users/steamuser/Documents/SH3",
        compatdata + "228280/pfx/drive_c/users/steamuser/Documents/SH3", wineDocuments, wineDocuments, std::nullopt};
    // Has to stop the test on a mismatch, since the loop uses the index of places for found.copies
    // as well.
    ASSERT_EQ(found.copies.size(), places.size());
    for (std::size_t copy = 0; copy < places.size(); ++copy)
        EXPECT_EQ(found.copies[copy].savePlace, places[copy]) << found.copies[copy].folder;
}

// Base folders as Windows answers them, with a registry of its own, over a
// made-up tree: the places only a Windows system has, in the table's order
// and each to its own depth.
TEST(WindowsPlaces, AreSearchedInTheTablesOrderEachToItsDepth)
{
    MadeUpHome home;
    home.steam("steam", {});
    home.copy("steam/steamapps/common/SH3", "STM");
    home.copy("gog/Silent Hunter 3", "GOG");
    // An installer's entry names the game's own folder, never a folder
    // above it.
    home.copy("gog/Silent Hunter 3 Mods/Inner", "INN");
    home.copy("x86/Ubisoft/Silent Hunter III", "X86");
    // Four levels below its Program Files folder and so beyond the walk, while the Ubisoft copies
    // lie two levels down and are found.
    home.copy("x86/a/b/c/SH3", "DEP");
    home.copy("programs/Ubisoft/SH3", "P64");

    gamesearch::SearchSystem system;
    system.decodeName = [](std::string_view bytes) { return std::string(bytes); };
    const std::string gog = "SOFTWARE\\WOW6432Node\\GOG.com\\Games";
    // The root asked for is ignored; the two entries exist under GOG's key and every other key is
    // empty.
    system.registrySubkeys = [gog](platform::RegistryRoot, const std::string& key) {
        return key == gog ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{};
    };
    // Answers three exact pairs of key and name. Anything else has no value, as on a machine
    // without the other programs.
    system.registryText = [&home, gog](const platform::RegistryValue& value) -> std::optional<std::string> {
        if (value.key == "Software\\Valve\\Steam" && value.name == "SteamPath")
            return home.at("steam");
        if (value.key == gog + "\\1" && value.name == "path")
            return home.at("gog/Silent Hunter 3");
        if (value.key == gog + "\\2" && value.name == "path")
            return home.at("gog/Silent Hunter 3 Mods");
        return std::nullopt;
    };
    // Just these two folders are set, so every other copy has to come from the registry. The
    // search runs on the test's own thread here, without the time limit of searchHome.
    platform::BaseFolders bases;
    bases.programFilesX86 = home.at("x86");
    bases.programFiles = home.at("programs");
    const std::atomic<bool> stop = false;

    const gamesearch::SearchResult found = gamesearch::CopySearch(system, stop).search(bases);

    EXPECT_EQ(found.copies, expected({{"steam/steamapps/common/SH3", "My Documents\\STM", Steam},
                                      {"gog/Silent Hunter 3", "My Documents\\GOG", Gog},
                                      {"x86/Ubisoft/Silent Hunter III", "My Documents\\X86", ProgramFiles},
                                      {"programs/Ubisoft/SH3", "My Documents\\P64", ProgramFiles}},
                                     home));
}

} // namespace

namespace {

// A copy a launcher's records name, as a case expects it: its folder below
// the home, whose it is, and where its saved games land, below the home.
struct RecordedCopy {
    std::string folder;
    gamesearch::GameSource source;
    // Empty where the copy should be listed but its save place cannot be told, for example because
    // the prefix has not been made.
    std::optional<std::string> savePlace;
};

// Like HomeCase, but with a save place for each copy and no save folder: the test takes "My
// Documents\\SH3" for all of them, so make has to leave the name of each copy at its default.
struct LauncherCase {
    const char* what;
    std::function<void(MadeUpHome&)> make;
    std::vector<RecordedCopy> copies;
    std::function<void(gamesearch::SearchSystem&, platform::BaseFolders&, const MadeUpHome&)> adjust = {};

    friend void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.what; }
};

class LauncherHome : public testing::TestWithParam<LauncherCase> {};

TEST_P(LauncherHome, ListsTheCopiesTheRecordsNameWithTheirPrefixesSaveFolder)
{
    MadeUpHome home;
    GetParam().make(home);
    // Wraps the case in a HomeCase to run it through searchHome, which reads nothing but adjust
    // and the folder limit. The empty function and list are placeholders; make has already run.
    const gamesearch::SearchResult found =
        searchHome({GetParam().what, [](MadeUpHome&) {}, {}, GetParam().adjust}, home);
    std::vector<gamesearch::GameCopy> copies;
    for (const RecordedCopy& copy : GetParam().copies) {
        copies.push_back({home.at(copy.folder), "My Documents\\SH3", copy.source});
        if (copy.savePlace)
            copies.back().savePlace = home.at(*copy.savePlace);
    }
    EXPECT_EQ(found.copies, copies);
    // The comparison above does not end the test when it fails, so the loop stops at the shorter
    // list and does not read past its end. Save places are compared one by one to name the copy
    // that is wrong.
    for (std::size_t copy = 0; copy < std::min(copies.size(), found.copies.size()); ++copy)
        EXPECT_EQ(found.copies[copy].savePlace, copies[copy].savePlace) << found.copies[copy].folder;
}

// flatpakHeroic stops at the config folder because two programs keep their records below it,
// heroic and legendary. heroicDocuments starts with a slash and is put after a prefix; its user is
// the one winePrefix makes.
const std::string heroicGames = "Games/Heroic/";
const std::string gogList = ".config/heroic/gog_store/installed.json";
const std::string flatpakHeroic = ".var/app/com.heroicgameslauncher.hgl/config/";
const std::string heroicDocuments = "/drive_c/users/player/Documents/SH3";

// Heroic's list of one GOG game installed in that folder, as it writes it.
std::string gogInstalled(const MadeUpHome& home, const std::string& folder, const std::string& appName = "1207658691")
{
    // The app name is the link between the records: it also names the settings file in GamesConfig
    // and the key inside it. All three share one default, so a case that changes one has to change
    // the others.
    return R"({"installed": [{"platform": "windows", "executable": "", "install_path": ")" + home.at(folder)
           + R"(", "appName": ")" + appName + R"(", "is_dlc": false}]})";
}

// Heroic's settings for the game, naming its prefix.
std::string heroicSettings(const MadeUpHome& home, const std::string& prefix, const std::string& appName = "1207658691")
{
    // The game's entry stands beside "version" and "explicit", which are no games, so the prefix
    // has to be looked up by the app name.
    return "{\"" + appName + "\": {\"winePrefix\": \"" + home.at(prefix)
           + R"(", "wineVersion": {"type": "wine"}}, "version": "v0", "explicit": true})";
}

// A Lutris game file naming the game's program and its prefix.
std::string lutrisGame(const MadeUpHome& home, const std::string& exe, const std::string& prefix)
{
    // exe names the program, not the game's folder; the copy is expected in the folder that holds
    // it. The indentation matters, as it puts exe and prefix under game.
    return "game:\n  arch: win64\n  exe: " + home.at(exe) + "\n  prefix: " + home.at(prefix)
           + "\nname: Silent Hunter III\nrunner: wine\n";
}

INSTANTIATE_TEST_SUITE_P(
    Homes, LauncherHome,
    testing::Values(
        LauncherCase{"heroic_default_install_outside_any_prefix",
                     [](MadeUpHome& home) {
                         // The game lies outside its prefix, so nothing in its path tells where it
                         // saves. The way leads from the list to the app name, from there to the
                         // settings and on to the prefix they name.
                         home.copy(heroicGames + "Silent Hunter 3");
                         home.file(gogList, gogInstalled(home, heroicGames + "Silent Hunter 3"));
                         home.file(".config/heroic/GamesConfig/1207658691.json",
                                   heroicSettings(home, heroicGames + "Prefixes/default/Silent Hunter 3"));
                         winePrefix(home, heroicGames + "Prefixes/default/Silent Hunter 3");
                     },
                     {{heroicGames + "Silent Hunter 3", Heroic,
                       heroicGames + "Prefixes/default/Silent Hunter 3" + heroicDocuments}}},
        LauncherCase{"heroic_older_prefix_found_by_the_games_folder_without_settings",
                     [](MadeUpHome& home) {
                         home.copy(heroicGames + "SH3");
                         home.file(gogList, gogInstalled(home, heroicGames + "SH3"));
                         // Without a settings file the prefix is found by the name of the game's
                         // folder: SH3 leads to Prefixes/SH3.
                         winePrefix(home, heroicGames + "Prefixes/SH3");
                     },
                     {{heroicGames + "SH3", Heroic, heroicGames + "Prefixes/SH3" + heroicDocuments}}},
        LauncherCase{"heroic_current_default_prefix_before_the_older_one",
                     [](MadeUpHome& home) {
                         home.copy(heroicGames + "SH3");
                         home.file(gogList, gogInstalled(home, heroicGames + "SH3"));
                         winePrefix(home, heroicGames + "Prefixes/SH3");
                         // Both prefixes exist, so the result shows which is tried first: the one
                         // below default.
                         winePrefix(home, heroicGames + "Prefixes/default/SH3");
                     },
                     {{heroicGames + "SH3", Heroic, heroicGames + "Prefixes/default/SH3" + heroicDocuments}}},
        LauncherCase{"heroic_proton_prefix_holds_its_drive_in_pfx",
                     [](MadeUpHome& home) {
                         home.copy("Library/SH3");
                         home.file(gogList, gogInstalled(home, "Library/SH3"));
                         home.file(".config/heroic/GamesConfig/1207658691.json", heroicSettings(home, "Proton/SH3"));
                         // The settings name Proton/SH3, but registry and drive lie one folder
                         // deeper, in pfx, and the user is steamuser. The expected path has to
                         // include that extra folder.
                         home.file("Proton/SH3/pfx/system.reg", "WINE REGISTRY Version 2\n");
                         home.folder("Proton/SH3/pfx/drive_c/users/steamuser/Documents");
                     },
                     {{"Library/SH3", Heroic, std::string("Proton/SH3/pfx/drive_c/users/steamuser/Documents/SH3")}}},
        LauncherCase{"flatpak_heroic_epic_game_through_legendary",
                     [](MadeUpHome& home) {
                         home.copy("Games/Heroic/SilentHunter3");
                         // This list is an object with the app name as key, not an array under
                         // "installed". The settings still come from Heroic's own folder beside
                         // it, in Quail.json.
                         home.file(flatpakHeroic + "legendary/installed.json",
                                   R"({"Quail": {"app_name": "Quail", "install_path": ")"
                                       + home.at("Games/Heroic/SilentHunter3") + R"(", "platform": "Windows"}})");
                         home.file(flatpakHeroic + "heroic/GamesConfig/Quail.json",
                                   heroicSettings(home, "Games/Heroic/Prefixes/default/Silent Hunter 3", "Quail"));
                         winePrefix(home, "Games/Heroic/Prefixes/default/Silent Hunter 3");
                     },
                     {{"Games/Heroic/SilentHunter3", Heroic,
                       "Games/Heroic/Prefixes/default/Silent Hunter 3" + heroicDocuments}}},
        LauncherCase{"heroic_game_whose_prefix_is_not_made_yet",
                     [](MadeUpHome& home) {
                         home.copy(heroicGames + "SH3");
                         home.file(gogList, gogInstalled(home, heroicGames + "SH3"));
                         // The settings name a prefix that is not on the disk. The copy is still
                         // listed, but without a save place.
                         home.file(".config/heroic/GamesConfig/1207658691.json",
                                   heroicSettings(home, heroicGames + "Prefixes/default/SH3"));
                     },
                     {{heroicGames + "SH3", Heroic, std::nullopt}}},
        LauncherCase{"lutris_game_outside_its_prefix",
                     [](MadeUpHome& home) {
                         home.copy("Library/Silent Hunter III");
                         home.file(".local/share/lutris/games/silent-hunter-iii-1690000000.yml",
                                   lutrisGame(home, "Library/Silent Hunter III/sh3.exe", "Games/sh3-prefix"));
                         winePrefix(home, "Games/sh3-prefix");
                     },
                     {{"Library/Silent Hunter III", Lutris, "Games/sh3-prefix" + heroicDocuments}}},
        LauncherCase{"lutris_game_inside_its_prefix_listed_once",
                     [](MadeUpHome& home) {
                         // The record and the walk through the prefix both lead to this folder,
                         // which must still be listed once.
                         const std::string game = "Games/silent-hunter-iii/drive_c/Games/SH3";
                         home.copy(game);
                         home.file(".config/lutris/games/sh3.yml",
                                   lutrisGame(home, game + "/sh3.exe", "Games/silent-hunter-iii"));
                         winePrefix(home, "Games/silent-hunter-iii");
                     },
                     {{"Games/silent-hunter-iii/drive_c/Games/SH3", Lutris,
                       "Games/silent-hunter-iii" + heroicDocuments}}},
        LauncherCase{"flatpak_lutris",
                     [](MadeUpHome& home) {
                         home.copy("Library/SH3");
                         home.file(".var/app/net.lutris.Lutris/data/lutris/games/sh3.yml",
                                   lutrisGame(home, "Library/SH3/sh3.exe", "Games/pfx"));
                     },
                     {{"Library/SH3", Lutris, std::nullopt}}},
        LauncherCase{"lutris_program_whose_folder_holds_no_copy_leaves_the_copy_below_to_the_walk",
                     [](MadeUpHome& home) {
                         // The record names setup.exe in the folder above the copy. That folder
                         // holds no copy itself and the record does not search below it, so it is
                         // the walk through the prefix that finds the game. No registry file is
                         // made here, hence no save place.
                         home.copy("Games/lutris-sh3/drive_c/Games/SH3");
                         home.file(".config/lutris/games/sh3.yml",
                                   lutrisGame(home, "Games/lutris-sh3/drive_c/Games/setup.exe", "Games/lutris-sh3"));
                     },
                     {{"Games/lutris-sh3/drive_c/Games/SH3", Lutris, std::nullopt}}},
        LauncherCase{"heroic_copy_comes_before_the_same_folder_reached_by_a_prefix_walk",
                     [](MadeUpHome& home) {
                         // Heroic's list and the walk through .wine both reach this folder. It is
                         // expected as Heroic's, so the records are read first. With no settings
                         // file, its save place comes from the prefix around it.
                         home.copy(wineGames + "SH3");
                         home.file(gogList, gogInstalled(home, wineGames + "SH3"));
                         winePrefix(home, ".wine");
                     },
                     {{wineGames + "SH3", Heroic, ".wine/drive_c/users/player/Documents/SH3"}}},
        LauncherCase{"records_read_in_the_folders_xdg_names_and_not_in_their_defaults",
                     [](MadeUpHome& home) {
                         home.setEnvironment("XDG_CONFIG_HOME", home.at("xdg-config"));
                         home.setEnvironment("XDG_DATA_HOME", home.at("xdg-data"));
                         home.copy(heroicGames + "SH3");
                         home.file("xdg-config/heroic/gog_store/installed.json", gogInstalled(home, heroicGames + "SH3"));
                         home.file("xdg-config/heroic/GamesConfig/1207658691.json",
                                   heroicSettings(home, heroicGames + "Prefixes/default/SH3"));
                         winePrefix(home, heroicGames + "Prefixes/default/SH3");
                         home.copy("Library/SH3");
                         home.file("xdg-data/lutris/games/sh3.yml", lutrisGame(home, "Library/SH3/sh3.exe", "nowhere"));
                         // A decoy: the records in the default folders name this real copy, but
                         // with both XDG variables set those folders must not be read.
                         home.copy("Elsewhere/SH3");
                         home.file(gogList, gogInstalled(home, "Elsewhere/SH3"));
                         home.file(".local/share/lutris/games/sh3.yml",
                                   lutrisGame(home, "Elsewhere/SH3/sh3.exe", "nowhere"));
                     },
                     {{heroicGames + "SH3", Heroic, heroicGames + "Prefixes/default/SH3" + heroicDocuments},
                      {"Library/SH3", Lutris, std::nullopt}}}),
    [](const testing::TestParamInfo<LauncherCase>& info) { return info.param.what; });

// Broken, empty and huge records, and records naming what may not be
// touched: none gives a copy, none stops the search, and the copy in the
// home's Wine prefix is still found.
INSTANTIATE_TEST_SUITE_P(
    LauncherRecords, BadInput,
    testing::Values(
        HomeCase{"broken_heroic_list",
                 [](MadeUpHome& home) {
                     // A real copy that the list names before it breaks off with its brackets
                     // open. It would be listed if the part before the break were used.
                     home.copy(heroicGames + "SH3", "No");
                     home.file(gogList, R"({"installed": [{"install_path": ")" + home.at(heroicGames + "SH3") + "\"");
                 },
                 {}},
        HomeCase{"empty_heroic_list_and_lutris_file",
                 [](MadeUpHome& home) {
                     home.file(gogList, "");
                     home.file(".config/lutris/games/empty.yml", "");
                 },
                 {}},
        HomeCase{"huge_heroic_list",
                 [](MadeUpHome& home) {
                     home.copy(heroicGames + "SH3", "No");
                     std::string list = R"({"installed": [)";
                     while (list.size() < (3 << 20))
                         list += R"({"install_path": "/nowhere", "appName": "x"},)";
                     // The last entry names a real copy and the list is well formed, so its size,
                     // over 3 MiB, is the reason nothing is taken from it.
                     home.file(gogList, list + R"({"install_path": ")" + home.at(heroicGames + "SH3") + "\"}]}");
                 },
                 {}},
        HomeCase{"huge_lutris_file",
                 [](MadeUpHome& home) {
                     home.copy("Library/SH3", "No");
                     // The program is named at the very start, ahead of the 3 MiB of notes. A
                     // search that used just the beginning of an oversized file would list the
                     // copy.
                     home.file(".config/lutris/games/huge.yml", lutrisGame(home, "Library/SH3/sh3.exe", "pfx")
                                                                    + "notes: |\n" + std::string(3 << 20, 'x') + "\n");
                 },
                 {}},
        HomeCase{"heroic_list_nested_a_million_deep",
                 [](MadeUpHome& home) { home.file(gogList, std::string(1 << 20, '[')); }, {}},
        HomeCase{"lutris_file_nested_deep",
                 [](MadeUpHome& home) {
                     // The brackets are balanced, so no missing end gives the file away early; a
                     // reader that calls itself for each level would use up its stack.
                     home.file(".config/lutris/games/deep.yml", std::string(100000, '[') + std::string(100000, ']'));
                 },
                 {}},
        HomeCase{"binary_records",
                 [](MadeUpHome& home) {
                     // The sv suffix keeps the length of the literal. As a plain C string it would
                     // end at the zero it starts with, and the case would test an empty file
                     // instead.
                     home.file(gogList, "\0\xff\xfe{\x01"sv);
                     home.file(".config/lutris/games/binary.yml", "\0\xff\xfe:\x01"sv);
                 },
                 {}},
        HomeCase{"lutris_program_named_by_a_relative_path",
                 [](MadeUpHome& home) {
                     // The copy does exist at that path below the home, but a relative path does
                     // not say what it starts from, so it must not be taken.
                     home.copy("Library/SH3", "No");
                     home.file(".config/lutris/games/sh3.yml", "game:\n  exe: Library/SH3/sh3.exe\n");
                 },
                 {}},
        HomeCase{"heroic_game_name_that_leads_out_of_its_settings",
                 [](MadeUpHome& home) {
                     home.copy(heroicGames + "SH3", "Yes");
                     // From .config/heroic/GamesConfig the two steps up lead to .config, so the
                     // name would open .config/elsewhere.json, which the next line makes. The copy
                     // itself is still listed; the odd name does not discard the record.
                     home.file(gogList, gogInstalled(home, heroicGames + "SH3", "../../elsewhere"));
                     // Where the name would lead from Heroic's settings folder.
                     home.file(".config/elsewhere.json", heroicSettings(home, "Elsewhere", "../../elsewhere"));
                     winePrefix(home, "Elsewhere");
                 },
                 {{heroicGames + "SH3", "My Documents\\Yes", Heroic}}},
        HomeCase{"records_naming_folders_on_a_network_mount_never_touched",
                 [](MadeUpHome& home) {
                     home.copy("net/Heroic/SH3", "Net");
                     home.copy("net/Lutris/SH3", "Net");
                     home.copy("Library/SH3", "Pfx");
                     home.file(gogList, gogInstalled(home, "net/Heroic/SH3"));
                     home.file(".config/heroic/GamesConfig/1207658691.json", heroicSettings(home, "net/prefix"));
                     home.file(".config/lutris/games/sh3.yml", lutrisGame(home, "net/Lutris/SH3/sh3.exe", "net/pfx"));
                     // The program is on the home's disk and just its prefix is on the drive. The
                     // copy has to be listed without a look at the prefix, while the records whose
                     // game itself lies on the drive give nothing.
                     home.file(".config/lutris/games/pfx.yml", lutrisGame(home, "Library/SH3/sh3.exe", "net/pfx"));
                 },
                 {{"Library/SH3", "My Documents\\Pfx", Lutris}},
                 [](gamesearch::SearchSystem& system, platform::BaseFolders&, const MadeUpHome& home) {
                     networkDriveAt(system, home.at("net"));
                 }}),
    [](const testing::TestParamInfo<HomeCase>& info) { return info.param.what; });

} // namespace
