/*
 * Saves the library on an exFAT or NTFS drive mounted through FUSE, as an ordinary user, both with
 * and without another process that has it mapped. Each case mounts the drive inside the temporary
 * folder, puts the old image on it, starts the holder if asked and then saves. A free file must
 * take the new bytes; a held one must keep the old ones, and the failure must name the holding
 * process. Either way the file's owner, group, mode and inode stay the same.
 */
#include "FileHolder.h"
#include "FuseMount.h"
#include "LibraryFolderTest.h"
#include "Unprivileged.h"

#include <fstream>
#include <sys/stat.h>

namespace {

struct DriveCase {
    const char* name;
    FuseMount::Kind kind;
    bool heldByTheGame;
};

class DriveMountedByRoot : public LibraryFolderTest, public ::testing::WithParamInterface<DriveCase> {};

// A drive whose files all belong to root with every permission, as desktops
// and fstab lines mount exFAT and NTFS drives: the user may write the library
// but neither give a file away nor set its mode, and the kernel leases it to
// root alone.
TEST_P(DriveMountedByRoot, IsSavedByAnOrdinaryUserUnlessTheirGameHoldsTheLibrary)
{
    const DriveCase& c = GetParam();
    folder.makeFolder("drive");
    FuseMount drive(folder.at("drive"), c.kind);
    if (!drive.mounted())
        GTEST_SKIP() << drive.failure();
    // The ordinary user has to pass through the temporary folder to reach the drive, so others
    // need the right to enter it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::string path = folder.at("drive/FileManager.dll");
    // The stream is a temporary and closes at the end of the statement, so the test itself has no
    // descriptor of the file open when the save begins.
    std::ofstream(path, std::ios::binary) << oldImage;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Declared after the drive and outside the if, so the holder lives through the save and is
    // destroyed before the drive is.
    std::unique_ptr<FileHolder> game;
    if (c.heldByTheGame) {
        game = std::make_unique<FileHolder>(path, FileHolder::Hold::Mapped, FileHolder::As::OrdinaryUser);
        ASSERT_TRUE(game->holding());
    }

    const std::optional<save::FileWriteResult> result = replaceAsOrdinaryUser(path, newImage, oldImage);

    ASSERT_TRUE(result);
    if (c.heldByTheGame) {
        EXPECT_EQ(result->status, Status::Failed);
        EXPECT_NE(result->detail.find("(process " + std::to_string(game->pid()) + ")"), std::string::npos)
            << result->detail;
        EXPECT_EQ(folder.read("drive/FileManager.dll"), oldImage);
    } else {
        EXPECT_EQ(result->status, Status::Ok) << result->detail;
        EXPECT_EQ(folder.read("drive/FileManager.dll"), newImage);
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode shows that the bytes went into the existing file and no new one took its
    // name.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(folder.entries("drive"), std::vector<std::string>{library});
}

INSTANTIATE_TEST_SUITE_P(Cases, DriveMountedByRoot,
                         ::testing::Values(DriveCase{"Exfat", FuseMount::Kind::Exfat, false},
                                           DriveCase{"ExfatHeldByTheGame", FuseMount::Kind::Exfat, true},
                                           DriveCase{"Ntfs", FuseMount::Kind::Ntfs, false},
                                           DriveCase{"NtfsHeldByTheGame", FuseMount::Kind::Ntfs, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
