#include "Holders.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/sysmacros.h>

namespace {

using platform::FileIdentity;
using platform::Holder;
using platform::OpenDescriptor;

// A process as the fake table shows it.
struct Process {
    std::string name;
    std::vector<OpenDescriptor> descriptors;
    std::string mappings;
};

// Processes made up by the test instead of read from /proc. One that is
// missing from `visible` stands for another user's, which shows nothing.
class FakeProcessTable : public platform::ProcessTable {
public:
    explicit FakeProcessTable(std::map<pid_t, Process> processes) : visible(std::move(processes)) {}

    std::map<pid_t, Process> visible;
    std::vector<pid_t> hidden = {1, 2};

    std::vector<pid_t> processes() override
    {
        std::vector<pid_t> all = hidden;
        for (const auto& entry : visible)
            all.push_back(entry.first);
        return all;
    }
    std::vector<OpenDescriptor> descriptors(pid_t process) override { return find(process).descriptors; }
    std::string mappings(pid_t process) override { return find(process).mappings; }
    std::string name(pid_t process) override { return find(process).name; }

private:
    Process find(pid_t process) const
    {
        const auto found = visible.find(process);
        return found == visible.end() ? Process{} : found->second;
    }
};

const FileIdentity library{makedev(0x103, 0x10002), 4242};
constexpr pid_t self = 100;
constexpr int ownFd = 7;

// A line of a memory map, with the device as the kernel writes it.
std::string mapLine(const char* device, ino_t inode, const char* path)
{
    return "7f0000000000-7f0000010000 r--p 00000000 " + std::string(device) + " " + std::to_string(inode) + "    "
           + path + "\n";
}

const std::string libraryMapped = mapLine("103:10002", 4242, "/games/sh3/FileManager.dll");
const std::string otherMaps = "55d0c0000000-55d0c0021000 r-xp 00000000 fe:01 77  /usr/bin/game\n"
                              "7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0  [stack]\n";

struct HolderCase {
    const char* name;
    std::map<pid_t, Process> processes;
    std::vector<Holder> expected;
};

class HoldersOf : public ::testing::TestWithParam<HolderCase> {};

TEST_P(HoldersOf, AreTheProcessesThatHaveTheFileOpenOrMapped)
{
    FakeProcessTable table(GetParam().processes);
    const std::vector<Holder> holders = platform::holdersOf(table, library, self, ownFd);

    ASSERT_EQ(holders.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < holders.size(); ++i) {
        EXPECT_EQ(holders[i].process, GetParam().expected[i].process);
        EXPECT_EQ(holders[i].program, GetParam().expected[i].program);
    }
}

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
                   {{200, "wineserver"}, {300, "SH3.exe"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapperCase {
    const char* name;
    std::map<pid_t, Process> processes;
    std::vector<pid_t> expected;
};

class MappersOf : public ::testing::TestWithParam<MapperCase> {};

TEST_P(MappersOf, AreTheOtherProcessesThatHaveTheFileMapped)
{
    FakeProcessTable table(GetParam().processes);
    EXPECT_EQ(platform::mappersOf(table, library, self), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MappersOf,
    ::testing::Values(MapperCase{"Nobody", {{200, {"game\n", {}, otherMaps}}}, {}},
                      MapperCase{"OpenOnlyIsNoLoading", {{200, {"wineserver\n", {{5, library}}, otherMaps}}}, {}},
                      MapperCase{"Mapped", {{300, {"SH3.exe\n", {}, otherMaps + libraryMapped}}}, {300}},
                      MapperCase{"MappedTwiceListedOnce", {{300, {"SH3.exe\n", {}, libraryMapped + libraryMapped}}}, {300}},
                      MapperCase{"ThisProcessDoesNotCount", {{self, {"bunkwick\n", {}, libraryMapped}}}, {}},
                      MapperCase{"SameInodeOnAnotherDevice", {{300, {"SH3.exe\n", {}, mapLine("08:01", 4242, "/x")}}}, {}},
                      MapperCase{"EveryMapperInTurn",
                                 {{200, {"wineserver\n", {{5, library}}, ""}},
                                  {300, {"SH3.exe\n", {}, libraryMapped}},
                                  {400, {"wine64-preloader\n", {}, libraryMapped}}},
                                 {300, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapLineCase {
    const char* name;
    std::string line;
    bool maps;
};

class MapLine : public ::testing::TestWithParam<MapLineCase> {};

TEST_P(MapLine, NamesTheFileByDeviceAndInode)
{
    EXPECT_EQ(platform::mapsFile(GetParam().line, library), GetParam().maps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLine,
    ::testing::Values(MapLineCase{"TheFile", "7f00-7f01 r--s 00001000 103:10002 4242  /x/FileManager.dll", true},
                      MapLineCase{"PathWithSpaces", "7f00-7f01 r--p 00000000 103:10002 4242  /My Games/File Manager.dll", true},
                      MapLineCase{"NoPath", "7f00-7f01 r--p 00000000 103:10002 4242", true},
                      MapLineCase{"OtherInode", "7f00-7f01 r--p 00000000 103:10002 42421  /x", false},
                      MapLineCase{"OtherMinor", "7f00-7f01 r--p 00000000 103:10003 4242  /x", false},
                      MapLineCase{"OtherMajor", "7f00-7f01 r--p 00000000 13:10002 4242  /x", false},
                      MapLineCase{"AnonymousMemory", "7f00-7f01 rw-p 00000000 00:00 0", false},
                      MapLineCase{"Garbled", "7f00-7f01 r--p 00000000 103-10002 4242  /x", false},
                      MapLineCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InUseDetail, NamesEveryHolderOrNoneWhenUnknown)
{
    EXPECT_EQ(platform::inUseDetail({}), "The file is in use by another program.");
    EXPECT_EQ(platform::inUseDetail({{12, "wineserver"}, {40, ""}}),
              "The file is in use by another program: wineserver (process 12), a program (process 40).");
}

} // namespace
