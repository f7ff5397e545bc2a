#include "LibraryFolderTest.h"
#include "TmpfsMount.h"
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

using platform::replaceFileContents;

// Fills the file system that `path` is made on until it takes no more.
void fillUp(const std::string& path)
{
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

struct FileSystemCase {
    const char* name;
    const char* mountOptions;
    bool full;     // filled up once the library is in place
    bool readOnly; // remounted read-only once the library is in place
    int reason;    // the failure's reason, or 0 when the save goes through
};

class MountedFileSystem : public LibraryFolderTest, public ::testing::WithParamInterface<FileSystemCase> {};

// Writing in place needs no free space; a read-only disk says why it refuses.
TEST_P(MountedFileSystem, SavesOrFailsWithTheSystemsReason)
{
    const FileSystemCase& c = GetParam();
    folder.makeFolder("disk");
    TmpfsMount disk(folder.at("disk"), c.mountOptions);
    if (!disk.mounted())
        GTEST_SKIP() << disk.failure();
    folder.write("disk/FileManager.dll", oldImage);
    if (c.full)
        fillUp(folder.at("disk/filler"));
    if (c.readOnly) {
        ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    }

    const platform::FileWriteResult result = replaceFileContents(folder.at("disk/FileManager.dll"), newImage, oldImage);

    if (c.reason == 0) {
        EXPECT_EQ(result.status, Status::Ok) << result.detail;
        EXPECT_EQ(folder.read("disk/FileManager.dll"), newImage);
    } else {
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_NE(result.detail.find(std::strerror(c.reason)), std::string::npos) << result.detail;
        EXPECT_EQ(folder.read("disk/FileManager.dll"), oldImage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MountedFileSystem,
                         ::testing::Values(FileSystemCase{"DiskFull", "size=64k", true, false, 0},
                                           FileSystemCase{"ReadOnly", "size=1m", false, true, EROFS}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PermissionCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    int reason; // the failure's reason, or 0 when the save goes through
};

class Permissions : public LibraryFolderTest, public ::testing::WithParamInterface<PermissionCase> {};

// Root may write anywhere, so the answers are seen as an ordinary user. The
// file is written where it lies: only its own permission counts.
TEST_P(Permissions, OfTheFileAloneDecide)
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
    if (c.reason == 0) {
        EXPECT_EQ(result->status, Status::Ok) << result->detail;
        EXPECT_EQ(folder.read("game/FileManager.dll"), newImage);
    } else {
        EXPECT_EQ(result->status, Status::Failed);
        EXPECT_NE(result->detail.find(std::strerror(c.reason)), std::string::npos) << result->detail;
        EXPECT_EQ(folder.read("game/FileManager.dll"), oldImage);
    }
    EXPECT_EQ(folder.entries("game"), std::vector<std::string>{library});
}

INSTANTIATE_TEST_SUITE_P(Cases, Permissions,
                         ::testing::Values(PermissionCase{"FolderNotWritable", 0555, 0644, 0},
                                           PermissionCase{"FileReadOnly", 0755, 0444, EACCES}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
