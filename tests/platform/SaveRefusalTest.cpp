#include "LibraryFolderTest.h"
#include "TmpfsMount.h"
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using save::replaceFileContents;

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
    const char* advice; // what the detail ends with when it fails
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

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), folder.at("disk/FileManager.dll"), newImage, oldImage);

    if (c.reason == 0) {
        EXPECT_EQ(result.status, Status::Ok) << result.detail;
        EXPECT_EQ(folder.read("disk/FileManager.dll"), newImage);
    } else {
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_EQ(result.detail, "The file could not be opened for writing: " + std::string(std::strerror(c.reason))
                                     + ". " + c.advice);
        EXPECT_EQ(folder.read("disk/FileManager.dll"), oldImage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MountedFileSystem,
                         ::testing::Values(FileSystemCase{"DiskFull", "size=64k", true, false, 0, ""},
                                           FileSystemCase{"ReadOnly", "size=1m", false, true, EROFS,
                                                          "The disk it lies on is mounted read-only: mount it for "
                                                          "writing, then save again."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name the system gives the user the tests write as.
std::string ordinaryUserName()
{
    const passwd* entry = ::getpwuid(runningAsRoot() ? ordinaryUser : ::geteuid());
    return entry ? entry->pw_name : "user " + std::to_string(runningAsRoot() ? ordinaryUser : ::geteuid());
}

struct PermissionCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    bool keptByRoot; // the file stays root's instead of going to the ordinary user
    int reason;      // the failure's reason, or 0 when the save goes through
    // What the user reads first: whose the file at that path is, and what
    // to do.
    std::string (*advice)(const std::string& path);
};

class Permissions : public LibraryFolderTest, public ::testing::WithParamInterface<PermissionCase> {};

// Root may write anywhere, so the answers are seen as an ordinary user. The
// file is written where it lies: only its own permission counts.
TEST_P(Permissions, OfTheFileAloneDecideAndARefusalSaysWhoseItIsAndWhatToDo)
{
    const PermissionCase& c = GetParam();
    if (c.keptByRoot && !runningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    folder.makeFolder("game");
    folder.write("game/FileManager.dll", oldImage, c.fileMode);
    if (!c.keptByRoot)
        giveToOrdinaryUser(folder.at("game/FileManager.dll"));
    giveToOrdinaryUser(folder.at("game"));
    ASSERT_EQ(::chmod(folder.at("game").c_str(), c.folderMode), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);

    const std::optional<save::FileWriteResult> result =
        replaceAsOrdinaryUser(folder.at("game/FileManager.dll"), newImage, oldImage);

    ASSERT_EQ(::chmod(folder.at("game").c_str(), 0755), 0);
    ASSERT_TRUE(result);
    if (c.reason == 0) {
        EXPECT_EQ(result->status, Status::Ok) << result->detail;
        EXPECT_EQ(folder.read("game/FileManager.dll"), newImage);
    } else {
        EXPECT_EQ(result->status, Status::Failed);
        EXPECT_EQ(result->detail, "The file could not be opened for writing: " + std::string(std::strerror(c.reason))
                                      + ".");
        EXPECT_EQ(result->cause, c.advice(folder.at("game/FileManager.dll")));
        EXPECT_EQ(folder.read("game/FileManager.dll"), oldImage);
    }
    EXPECT_EQ(folder.entries("game"), std::vector<std::string>{library});
}

std::string noAdvice(const std::string&)
{
    return {};
}

std::string makeYourOwnFileWritable(const std::string& path)
{
    return path + " is yours (" + ordinaryUserName()
           + "), but its permissions do not let you write it. Make it writable for yourself (chmod u+w, or its "
             "Properties in a file manager), then save again.";
}

std::string askRoot(const std::string& path)
{
    const std::string user = ordinaryUserName();
    return path + " belongs to root, and its permissions do not let " + user + " write it. Have root make it writable for "
           + user + " (chmod) or give it to " + user + " (chown), then save again.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Permissions,
    ::testing::Values(PermissionCase{"FolderNotWritable", 0555, 0644, false, 0, noAdvice},
                      PermissionCase{"FileReadOnly", 0755, 0444, false, EACCES, makeYourOwnFileWritable},
                      PermissionCase{"FileOfAnotherUser", 0755, 0644, true, EACCES, askRoot}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
