/*
 * Gives made-up process tables and map lines to the functions that find who has a file open or
 * mapped, and compares the answers with listed ones. A case's processes go into a
 * FakeProcessTable, which the functions query in place of /proc, and mapLine() builds the map text
 * they parse. The file looked for has two identities, one from stat() for descriptors and one for
 * the maps, because the two can differ on btrfs. The loadedElsewhere() cases also swap the table's
 * contents between two looks, through the pause callback.
 */
#include "Holders.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>
#include <sys/sysmacros.h>

namespace {

using platform::FileIdentity;
using platform::Holder;
using platform::MappedName;
using platform::OpenDescriptor;

// A process as the fake table shows it.
struct Process {
    // The cases end it with a newline, while the program name expected of a holder has none, so
    // the code under test has to strip it.
    std::string name;
    std::vector<OpenDescriptor> descriptors;
    std::string mappings;
};

// Processes made up by the test instead of read from /proc. One that is
// missing from `visible` stands for another user's, which shows nothing.
// Paths lead to the files `paths` gives them, others nowhere.
class FakeProcessTable : public platform::ProcessTable {
public:
    explicit FakeProcessTable(std::map<pid_t, Process> processes, std::map<std::string, FileIdentity> paths = {})
        : visible(std::move(processes)), paths(std::move(paths))
    {
    }

    std::map<pid_t, Process> visible;
    std::map<std::string, FileIdentity> paths;
    // Listed by processes() but absent from `visible`, so a lookup also meets two processes
    // without name, descriptors or maps. Neither may turn up in an expected list.
    std::vector<pid_t> hidden = {1, 2};

    std::vector<pid_t> processes() override
    {
        // The hidden ids come first, then the visible ones in the map's ascending order. The
        // expected lists follow that order, such as 200 before 300, and are compared position by
        // position.
        std::vector<pid_t> all = hidden;
        for (const auto& entry : visible)
            all.push_back(entry.first);
        return all;
    }
    std::vector<OpenDescriptor> descriptors(pid_t process) override { return find(process).descriptors; }
    std::string mappings(pid_t process) override { return find(process).mappings; }
    std::string name(pid_t process) override { return find(process).name; }
    // An unknown path gives nullopt, not an error. A table made without `paths` answers so for
    // every path.
    std::optional<FileIdentity> fileAt(const std::string& path) override
    {
        const auto found = paths.find(path);
        return found == paths.end() ? std::nullopt : std::optional<FileIdentity>(found->second);
    }

private:
    // An unknown id gives an empty Process, so a hidden process looks just like one with nothing
    // open or mapped. The result is a copy, which lets the callers above return one of its
    // members.
    Process find(pid_t process) const
    {
        const auto found = visible.find(process);
        return found == visible.end() ? Process{} : found->second;
    }
};

// The library as stat() names it, and as memory maps do, which on most file
// systems is the same.
const FileIdentity library{makedev(0x103, 0x10002), 4242};
// The inode is the same in both identities here, and so is the device; the path is what the maps
// print at the end of the line.
const MappedName mappedLibrary{library, "/games/sh3/FileManager.dll"};
// On a btrfs subvolume the maps show the file system's device instead, and
// another subvolume has a file of the same number.
const MappedName mappedOnBtrfs{{makedev(0, 0x29), 257}, "/home/player/sh3/FileManager.dll"};
// What stat() gives for the file of mappedOnBtrfs: the inode is 257 in both, but the device is
// 0:2b here and 0:29 in the maps. Searching the maps for this identity would find nothing.
const FileIdentity onBtrfs{makedev(0, 0x2b), 257};
// Its map lines read "00:29" and 257 too, exactly like those of the library on btrfs. Only the
// identity its path leads to, 0:2a against 0:2b, tells the two apart.
const FileIdentity otherSubvolumesFile{makedev(0, 0x2a), 257};
// The process the functions are told is the caller. mappersOf() and loadedElsewhere() must leave
// it out; holdersOf() must overlook only its descriptor ownFd.
constexpr pid_t self = 100;
constexpr int ownFd = 7;

// A line of a memory map, with the device as the kernel writes it.
std::string mapLine(const char* device, ino_t inode, const char* path, const char* permissions = "r--p")
{
    // The address range is the same in each line built here, so repeating a call gives an exact
    // duplicate. The inode is written in decimal, whereas `device` is passed as hexadecimal text.
    return "7f0000000000-7f0000010000 " + std::string(permissions) + " 00000000 " + device + " "
           + std::to_string(inode) + "    " + path + "\n";
}

// "103:10002" is makedev(0x103, 0x10002) in hexadecimal. Both halves are longer than two digits,
// so a parser that expects the short form "08:01" would miss the library.
const std::string libraryMapped = mapLine("103:10002", 4242, "/games/sh3/FileManager.dll");
// Differs from libraryMapped only in the x permission, which is what makes a mapping count as
// code.
const std::string libraryCode = mapLine("103:10002", 4242, "/games/sh3/FileManager.dll", "r-xp");
const std::string btrfsLibraryMapped = mapLine("00:29", 257, "/home/player/sh3/FileManager.dll");
// Lines that must not match: the first is executable but belongs to another file, so it must not
// make a read-only mapping of the library count as code. The stack has inode 0 and a bracketed
// name instead of a path.
const std::string otherMaps = "55d0c0000000-55d0c0021000 r-xp 00000000 fe:01 77  /usr/bin/game\n"
                              "7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0  [stack]\n";

struct HolderCase {
    const char* name;
    std::map<pid_t, Process> processes;
    std::vector<Holder> expected;
    // `file` is what open descriptors are compared with and `mapped` what map lines are compared
    // with. They come last so that cases about the ordinary library can leave them out; a btrfs
    // case has to set both.
    FileIdentity file = library;
    MappedName mapped = mappedLibrary;
};

class HoldersOf : public ::testing::TestWithParam<HolderCase> {};

TEST_P(HoldersOf, AreTheProcessesThatHaveTheFileOpenOrMapped)
{
    FakeProcessTable table(GetParam().processes);
    const std::vector<Holder> holders = platform::holdersOf(table, GetParam().file, GetParam().mapped, self, ownFd);

    // Stops the test when the counts differ, since the loop would otherwise index past the end of
    // the shorter expected list.
    ASSERT_EQ(holders.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < holders.size(); ++i) {
        EXPECT_EQ(holders[i].process, GetParam().expected[i].process);
        EXPECT_EQ(holders[i].program, GetParam().expected[i].program);
    }
}

// Device and inode must both match: inode 999 on the library's device is no hit, nor is 4242 on
// 8:1. Two descriptors and two map lines of process 300 still make one holder. For the calling
// process, descriptor 7 alone gives nobody, while 7 and 8 together give the process itself,
// because 8 is not the descriptor being excused.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldersOf,
    ::testing::Values(
        HolderCase{"Nobody", {{200, {"game\n", {{3, {library.device, 999}}}, otherMaps}}}, {}},
        HolderCase{"OpenInAnotherProcess", {{200, {"wineserver\n", {{0, {}}, {5, library}}, otherMaps}}}, {{200, "wineserver"}}},
        HolderCase{"MappedOnly", {{300, {"SH3.exe\n", {}, otherMaps + libraryMapped}}}, {{300, "SH3.exe"}}},
        HolderCase{"OpenAndMappedListedOnce",
                   {{300, {"SH3.exe\n", {{4, library}, {9, library}}, libraryMapped + libraryMapped}}},
                   {{300, "SH3.exe"}}},
        HolderCase{"SameInodeOnAnotherDevice",
                   {{200, {"game\n", {{3, {makedev(8, 1), library.inode}}}, mapLine("08:01", 4242, "/other")}}},
                   {}},
        HolderCase{"ThisProcessThroughItsOwnDescriptor", {{self, {"bunkwick\n", {{ownFd, library}}, ""}}}, {}},
        HolderCase{"ThisProcessThroughAnotherDescriptor",
                   {{self, {"bunkwick\n", {{ownFd, library}, {ownFd + 1, library}}, ""}}},
                   {{self, "bunkwick"}}},
        HolderCase{"EveryHolderInTurn",
                   {{200, {"wineserver\n", {{5, library}}, ""}}, {300, {"SH3.exe\n", {}, libraryMapped}}},
                   {{200, "wineserver"}, {300, "SH3.exe"}}},
        HolderCase{"OnABtrfsSubvolumeOpenAndMapped",
                   {{200, {"wineserver\n", {{5, onBtrfs}}, ""}}, {300, {"SH3.exe\n", {}, btrfsLibraryMapped}}},
                   {{200, "wineserver"}, {300, "SH3.exe"}},
                   onBtrfs,
                   mappedOnBtrfs}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapperCase {
    const char* name;
    // Open descriptors given here must not influence the result, as only mappings count.
    std::map<pid_t, Process> processes;
    // Each process that has it mapped, and whether as code.
    std::vector<std::pair<pid_t, bool>> expected;
    MappedName mapped = mappedLibrary;
};

// Where the paths in the maps lead.
const std::map<std::string, FileIdentity> paths = {{"/games/sh3/FileManager.dll", library},
                                                   {"/home/player/sh3/FileManager.dll", onBtrfs},
                                                   {"/mnt/player/sh3/FileManager.dll", onBtrfs},
                                                   {"/usr/lib/libother.so", otherSubvolumesFile}};

class MappersOf : public ::testing::TestWithParam<MapperCase> {};

TEST_P(MappersOf, AreTheOtherProcessesThatHaveTheFileMapped)
{
    // Unlike the table for holdersOf(), this one knows where paths lead, which the btrfs cases
    // need to tell files with equal map lines apart.
    FakeProcessTable table(GetParam().processes, paths);
    std::vector<std::pair<pid_t, bool>> mappers;
    for (const platform::Mapper& mapper : platform::mappersOf(table, GetParam().mapped, self))
        mappers.emplace_back(mapper.process, mapper.executable);
    EXPECT_EQ(mappers, GetParam().expected);
}

// One executable line among several is enough for true, as in MappedAsCode. Inode 42421 with a
// path ending in " 4242" defeats a plain text search for the number. On btrfs, three lines with
// 00:29 and 257 differ by path: libother.so leads to 0:2a and is dropped, /mnt/player leads to
// 0:2b and counts, and /run/sandbox leads nowhere and counts as well, so an unresolved path is
// taken for the library.
INSTANTIATE_TEST_SUITE_P(
    Cases, MappersOf,
    ::testing::Values(
        MapperCase{"Nobody", {{200, {"game\n", {}, otherMaps}}}, {}},
        MapperCase{"OpenOnlyIsNoLoading", {{200, {"wineserver\n", {{5, library}}, otherMaps}}}, {}},
        MapperCase{"Mapped", {{300, {"SH3.exe\n", {}, otherMaps + libraryMapped}}}, {{300, false}}},
        MapperCase{"MappedAsCode", {{300, {"SH3.exe\n", {}, libraryMapped + libraryCode}}}, {{300, true}}},
        MapperCase{"MappedTwiceListedOnce", {{300, {"SH3.exe\n", {}, libraryMapped + libraryMapped}}}, {{300, false}}},
        MapperCase{"ThisProcessDoesNotCount", {{self, {"bunkwick\n", {}, libraryCode}}}, {}},
        MapperCase{"SameInodeOnAnotherDevice", {{300, {"SH3.exe\n", {}, mapLine("08:01", 4242, "/x")}}}, {}},
        MapperCase{"InodeNumberOnlyInsideAnotherNumber",
                   {{300, {"SH3.exe\n", {}, mapLine("103:10002", 42421, "/games/sh3/FileManager.dll 4242")}}},
                   {}},
        MapperCase{"OnABtrfsSubvolume", {{300, {"SH3.exe\n", {}, btrfsLibraryMapped}}}, {{300, false}}, mappedOnBtrfs},
        MapperCase{"SameNumberInAnotherBtrfsSubvolume",
                   {{300, {"daemon\n", {}, mapLine("00:29", 257, "/usr/lib/libother.so", "r-xp")}}},
                   {},
                   mappedOnBtrfs},
        MapperCase{"OnBtrfsThroughAnotherPathToTheFile",
                   {{300, {"SH3.exe\n", {}, mapLine("00:29", 257, "/mnt/player/sh3/FileManager.dll")}}},
                   {{300, false}},
                   mappedOnBtrfs},
        MapperCase{"OnBtrfsUnderAPathThatLeadsNowhereHere",
                   {{300, {"SH3.exe\n", {}, mapLine("00:29", 257, "/run/sandbox/sh3/FileManager.dll")}}},
                   {{300, false}},
                   mappedOnBtrfs},
        MapperCase{"EveryMapperInTurn",
                   {{200, {"wineserver\n", {{5, library}}, ""}},
                    {300, {"SH3.exe\n", {}, libraryMapped}},
                    {400, {"wine64-preloader\n", {}, libraryCode}}},
                   {{300, false}, {400, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadedCase {
    const char* name;
    // The other processes' maps at the first look, and after the pause.
    std::map<pid_t, Process> before;
    // Left empty in the cases that expect no pause. For a library mapped as code at once, a second
    // look would then find nothing and wrongly give false.
    std::map<pid_t, Process> after;
    bool loaded;
    // How often the callback must run: 0 when the first look settles the answer, 1 when a
    // read-only mapping has to be looked at again.
    int pauses;
};

class LoadedElsewhere : public ::testing::TestWithParam<LoadedCase> {};

TEST_P(LoadedElsewhere, IsAMappingAsCodeOrOneThatOutlastsAMoment)
{
    FakeProcessTable table(GetParam().before, paths);
    int pauses = 0;
    // The callback stands in for waiting. It holds the table by reference, so the next look sees
    // the `after` processes without any real time passing.
    const bool loaded = platform::loadedElsewhere(table, mappedLibrary, self, [&] {
        ++pauses;
        table.visible = GetParam().after;
    });
    EXPECT_EQ(loaded, GetParam().loaded);
    EXPECT_EQ(pauses, GetParam().pauses);
}

// Process 300 maps the library read-only in both brief-reader cases and has dropped it after the
// pause. Alone that gives false; with process 400 still mapping it, the answer is true. An open
// descriptor without a mapping does not even cause a pause.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadedElsewhere,
    ::testing::Values(
        LoadedCase{"NotMapped", {{300, {"SH3.exe\n", {{4, library}}, otherMaps}}}, {}, false, 0},
        LoadedCase{"MappedAsCodeAtOnce", {{300, {"SH3.exe\n", {}, otherMaps + libraryCode}}}, {}, true, 0},
        // Wine keeps the header and a few pages of a library mapped read-only
        // while it runs, its code read into memory of its own.
        LoadedCase{"MappedReadOnlyAndKept",
                   {{300, {"SH3.exe\n", {}, libraryMapped}}},
                   {{300, {"SH3.exe\n", {}, libraryMapped}}},
                   true,
                   1},
        LoadedCase{"BriefReader",
                   {{300, {"thumbnailer\n", {}, otherMaps + libraryMapped}}},
                   {{300, {"thumbnailer\n", {}, otherMaps}}},
                   false,
                   1},
        LoadedCase{"BriefReaderBesideTheGame",
                   {{300, {"thumbnailer\n", {}, libraryMapped}}, {400, {"SH3.exe\n", {}, libraryMapped}}},
                   {{300, {"thumbnailer\n", {}, otherMaps}}, {400, {"SH3.exe\n", {}, libraryMapped}}},
                   true,
                   1},
        LoadedCase{"ThisProcessDoesNotCount", {{self, {"bunkwick\n", {}, libraryMapped}}}, {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapLineCase {
    const char* name;
    std::string line;
    // nullopt means that the line must be rejected as a whole.
    std::optional<platform::MapLine> expected;
};

// Bears the same name as the parser's result type, which is why that type is written with its
// namespace throughout.
class MapLine : public ::testing::TestWithParam<MapLineCase> {};

TEST_P(MapLine, GivesTheMappingsFields)
{
    const std::optional<platform::MapLine> parsed = platform::parseMapLine(GetParam().line);
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value());
    // Both sides are empty here, as the assertion above has shown they agree, so there are no
    // fields to read.
    if (!parsed)
        return;
    EXPECT_EQ(parsed->range, GetParam().expected->range);
    EXPECT_EQ(parsed->executable, GetParam().expected->executable);
    EXPECT_EQ(parsed->file.device, GetParam().expected->file.device);
    EXPECT_EQ(parsed->file.inode, GetParam().expected->file.inode);
    EXPECT_EQ(parsed->path, GetParam().expected->path);
}

// The range stays text as it stands in the line, and the path keeps its spaces. A missing path or
// a device and inode of 0 are valid, but "42x2" must be refused rather than read as 42, and so
// must a device without its colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapLine,
    ::testing::Values(
        MapLineCase{"TheFile",
                    "7f00-7f01 r--s 00001000 103:10002 4242  /x/FileManager.dll",
                    platform::MapLine{"7f00-7f01", false, library, "/x/FileManager.dll"}},
        MapLineCase{"Code",
                    "33c361000-33c363000 r-xp 00001000 fe:00 10961233                   /z/FileManager.dll",
                    platform::MapLine{"33c361000-33c363000", true, {makedev(0xfe, 0), 10961233}, "/z/FileManager.dll"}},
        MapLineCase{"PathWithSpaces",
                    "7f00-7f01 r--p 00000000 103:10002 4242  /My Games/File Manager.dll",
                    platform::MapLine{"7f00-7f01", false, library, "/My Games/File Manager.dll"}},
        MapLineCase{"NoPath", "7f00-7f01 r--p 00000000 103:10002 4242", platform::MapLine{"7f00-7f01", false, library, ""}},
        MapLineCase{"AnonymousMemory",
                    "7f00-7f01 rw-p 00000000 00:00 0",
                    platform::MapLine{"7f00-7f01", false, {makedev(0, 0), 0}, ""}},
        MapLineCase{"GarbledDevice", "7f00-7f01 r--p 00000000 103-10002 4242  /x", std::nullopt},
        MapLineCase{"GarbledInode", "7f00-7f01 r--p 00000000 103:10002 42x2  /x", std::nullopt},
        MapLineCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// With no holders known the sentence ends without a list. A holder whose name is empty still
// appears, as "a program" with its process id.
TEST(InUseDetail, NamesEveryHolderOrNoneWhenUnknown)
{
    EXPECT_EQ(platform::inUseDetail(rules::englishWords(), {}), "The file is in use by another program.");
    EXPECT_EQ(platform::inUseDetail(rules::englishWords(), {{12, "wineserver"}, {40, ""}}),
              "The file is in use by another program: wineserver (process 12), a program (process 40).");
}

} // namespace
