#include "LibraryFolderTest.h"
#include "TmpfsMount.h"
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

using platform::replaceFileContents;

struct FileSystemCase {
    const char* name;
    const char* mountOptions;
    bool readOnly; // remounted read-only once the library is in place
    std::size_t oldSize;
    std::size_t newSize;
    int reason;
};

class RefusingFileSystem : public LibraryFolderTest, public ::testing::WithParamInterface<FileSystemCase> {};

TEST_P(RefusingFileSystem, FailsWithTheSystemsReasonAndKeepsTheOldFile)
{
    const FileSystemCase& c = GetParam();
    folder.makeFolder("disk");
    TmpfsMount disk(folder.at("disk"), c.mountOptions);
    if (!disk.mounted())
        GTEST_SKIP() << disk.failure();
    oldImage = madeUpBytes(c.oldSize, 1);
    newImage = madeUpBytes(c.newSize, 2);
    folder.write("disk/FileManager.dll", oldImage);
    if (c.readOnly) {
        ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    }

    const platform::FileWriteResult result = replaceFileContents(folder.at("disk/FileManager.dll"), newImage, oldImage);

    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(result.detail.find(std::strerror(c.reason)), std::string::npos) << result.detail;
    EXPECT_EQ(folder.read("disk/FileManager.dll"), oldImage);
    EXPECT_EQ(folder.entries("disk"), std::vector<std::string>{library});
}

// 64 KiB hold the 40 KiB library but not a 60 KiB copy beside it.
INSTANTIATE_TEST_SUITE_P(Cases, RefusingFileSystem,
                         ::testing::Values(FileSystemCase{"DiskFull", "size=64k", false, 40 * 1024, 60 * 1024, ENOSPC},
                                           FileSystemCase{"ReadOnly", "size=1m", true, 40000, 41000, EROFS}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PermissionCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
};

class RefusingPermissions : public LibraryFolderTest, public ::testing::WithParamInterface<PermissionCase> {};

// Root may write anywhere, so the refusals are seen as an ordinary user.
TEST_P(RefusingPermissions, FailAndKeepTheOldFile)
{
    const PermissionCase& c = GetParam();
    folder.makeFolder("game");
    folder.write("game/FileManager.dll", oldImage, c.fileMode);
    giveToOrdinaryUser(folder.at("game/FileManager.dll"));
    giveToOrdinaryUser(folder.at("game"));
    ASSERT_EQ(::chmod(folder.at("game").c_str(), c.folderMode), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);

    const std::optional<platform::FileWriteResult> result =
        replaceAsOrdinaryUser(folder.at("game/FileManager.dll"), newImage, oldImage);

    ASSERT_EQ(::chmod(folder.at("game").c_str(), 0755), 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, Status::Failed);
    EXPECT_NE(result->detail.find(std::strerror(EACCES)), std::string::npos) << result->detail;
    EXPECT_EQ(folder.read("game/FileManager.dll"), oldImage);
    EXPECT_EQ(folder.entries("game"), std::vector<std::string>{library});
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusingPermissions,
                         ::testing::Values(PermissionCase{"FolderNotWritable", 0555, 0644},
                                           PermissionCase{"FileReadOnly", 0755, 0444}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
