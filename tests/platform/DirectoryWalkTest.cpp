/*
 * Checks that walkDirectory announces a number of entries before it delivers the first one, and
 * that the number is no smaller than what follows. walkWithHint records what both callbacks get
 * and expectRoomForEveryEntry judges it. One test uses the temporary folder's own file system, the
 * other a tmpfs mounted for it.
 */
#include "DirectoryWalk.h"

#include "TemporaryFolder.h"
#include "TmpfsMount.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/vfs.h>

namespace {

constexpr long Ext4 = 0xEF53;
constexpr long Tmpfs = 0x01021994;
constexpr long Xfs = 0x58465342;

struct Walked {
    std::size_t entries = 0;
    std::optional<std::size_t> hinted;
    bool hintedFirst = true;
};

Walked walkWithHint(const std::string& folder)
{
    Walked walked;
    const bool read = platform::walkDirectory(
        folder,
        [&](rules::FindRecord&&) {
            // This asks whether a hint has come, not how large it is, so a hint of 0 counts. One
            // entry ahead of the hint makes the flag false for good.
            walked.hintedFirst = walked.hintedFirst && walked.hinted;
            ++walked.entries;
        },
        [&](std::size_t entries) { walked.hinted = entries; });
    EXPECT_TRUE(read) << folder;
    return walked;
}

void fill(const TemporaryFolder& folder, const std::string& below, std::size_t files)
{
    for (std::size_t i = 0; i < files; ++i)
        folder.write(below + "Data" + std::to_string(i) + ".bin", "");
}

// Where a file system's folder sizes bound their entries, the walk's guess,
// told before the first entry, leaves room for all of them.
void expectRoomForEveryEntry(const std::string& folder, std::size_t files)
{
    const Walked walked = walkWithHint(folder);
    EXPECT_EQ(walked.entries, files + 2) << "with . and ..";
    ASSERT_TRUE(walked.hinted);
    EXPECT_TRUE(walked.hintedFirst);
    EXPECT_GE(*walked.hinted, walked.entries);
}

TEST(DirectoryWalk, GuessesRoomForEveryEntryOnTheTemporaryFoldersFileSystem)
{
    TemporaryFolder folder;
    fill(folder, "", 300);
    struct statfs system {};
    ASSERT_EQ(::statfs(folder.path().c_str(), &system), 0);
    if (system.f_type != Ext4 && system.f_type != Tmpfs && system.f_type != Xfs)
        GTEST_SKIP() << "the temporary folder's file system (" << std::hex << system.f_type
                     << ") counts folder sizes its own way";
    expectRoomForEveryEntry(folder.path(), 300);
}

TEST(DirectoryWalk, GuessesRoomForEveryEntryOnTmpfs)
{
    TemporaryFolder folder;
    folder.makeFolder("mount");
    // Declared after the folder, so it is destroyed before the folder that holds its mount point.
    const TmpfsMount mount(folder.at("mount"), "size=4m");
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure();
    // The files are made after mounting, since the mount would hide any made before it.
    fill(folder, "mount/", 300);
    expectRoomForEveryEntry(folder.at("mount"), 300);
}

} // namespace
