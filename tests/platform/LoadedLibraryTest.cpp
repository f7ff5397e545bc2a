#include "BtrfsMount.h"
#include "ChildProcess.h"
#include "FileHolder.h"
#include "FuseMount.h"
#include "LibraryFolderTest.h"
#include "LoadedLibrary.h"
#include "OverlayMount.h"
#include "TmpfsMount.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

enum class Drive { TemporaryFolder, Tmpfs, BtrfsSubvolume, Overlay, Exfat };

struct LoadingCase {
    const char* name;
    FileHolder::Hold how;
    bool loaded;
    Drive drive = Drive::TemporaryFolder;
    // Who runs the game and the check: the ordinary user cannot lease a
    // file of root's, and has the processes looked through instead.
    FileHolder::As who = FileHolder::As::TestUser;
};

// A drive of the case's kind mounted below `folder`, kept for as long as the
// object lives; `within` is the library's folder relative to `folder`.
struct MountedDrive {
    std::shared_ptr<void> mount;
    std::string within;
    std::string failure;
};

template <typename Mount>
MountedDrive keep(std::shared_ptr<Mount> mount, std::string within)
{
    const bool mounted = mount->mounted();
    std::string failure = mount->failure();
    return {std::move(mount), mounted ? std::move(within) : std::string(), mounted ? std::string() : failure};
}

MountedDrive mountDrive(const TemporaryFolder& folder, Drive drive)
{
    switch (drive) {
    case Drive::TemporaryFolder:
        return {nullptr, ".", {}};
    case Drive::Tmpfs:
        folder.makeFolder("tmpfs");
        return keep(std::make_shared<TmpfsMount>(folder.at("tmpfs"), "size=4m"), "tmpfs");
    case Drive::BtrfsSubvolume:
        return keep(std::make_shared<BtrfsMount>(folder.at("btrfs")), "btrfs/home");
    case Drive::Overlay:
        // The library in the layer below, as a live system's files are.
        folder.makeFolder("overlay.lower");
        folder.write("overlay.lower/FileManager.dll", "");
        return keep(std::make_shared<OverlayMount>(folder.at("overlay")), "overlay");
    case Drive::Exfat:
        folder.makeFolder("exfat");
        return keep(std::make_shared<FuseMount>(folder.at("exfat"), FuseMount::Kind::Exfat), "exfat");
    }
    return {};
}

// The check made by a process of `who`.
bool loadedAsSeenBy(FileHolder::As who, const std::string& path)
{
    if (who == FileHolder::As::TestUser)
        return platform::loadedByAnotherProcess(path);
    ChildProcess check([&] {
        if (!becomeOrdinaryUser())
            return 2;
        return platform::loadedByAnotherProcess(path) ? 1 : 0;
    });
    const ChildProcess::Ending ending = check.wait();
    EXPECT_TRUE(ending.exited && ending.code != 2) << "the check could not run as the ordinary user";
    return ending.exited && ending.code == 1;
}

class LoadedByAnotherProcess : public LibraryFolderTest, public ::testing::WithParamInterface<LoadingCase> {};

// Real processes, read from /proc, on real file systems: only a mapping
// that lasts is a loaded library, read-only as Wine keeps one, or as code.
TEST_P(LoadedByAnotherProcess, IsTrueOnlyWhileAProcessHasTheLibraryMapped)
{
    const LoadingCase& c = GetParam();
    const MountedDrive drive = mountDrive(folder, c.drive);
    if (drive.within.empty())
        GTEST_SKIP() << drive.failure;
    const std::string name = drive.within + "/" + library;
    const std::string path = folder.at(name);
    folder.write(name, oldImage);
    if (c.who == FileHolder::As::OrdinaryUser) {
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        // A drive that FUSE serves keeps root as every file's owner.
        if (c.drive != Drive::Exfat)
            giveToOrdinaryUser(path);
    }
    EXPECT_FALSE(loadedAsSeenBy(c.who, path));

    FileHolder holder(path, c.how, c.who);
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(loadedAsSeenBy(c.who, path), c.loaded);
    // The same file reached by another path is the same library.
    EXPECT_EQ(loadedAsSeenBy(c.who, folder.at(drive.within + "/./" + library)), c.loaded);

    holder.release();
    EXPECT_FALSE(loadedAsSeenBy(c.who, path));
}

using Hold = FileHolder::Hold;
constexpr FileHolder::As ordinaryUser = FileHolder::As::OrdinaryUser;

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadedByAnotherProcess,
    ::testing::Values(LoadingCase{"Mapped", Hold::Mapped, true},
                      LoadingCase{"MappedAsCode", Hold::MappedExecutable, true},
                      LoadingCase{"OpenForReading", Hold::Reading, false},
                      LoadingCase{"OpenForWriting", Hold::Writing, false},
                      LoadingCase{"MappedByTheOrdinaryUser", Hold::Mapped, true, Drive::TemporaryFolder, ordinaryUser},
                      LoadingCase{"MappedOnTmpfs", Hold::Mapped, true, Drive::Tmpfs},
                      LoadingCase{"MappedOnABtrfsSubvolume", Hold::Mapped, true, Drive::BtrfsSubvolume},
                      LoadingCase{"OpenOnABtrfsSubvolume", Hold::Reading, false, Drive::BtrfsSubvolume},
                      LoadingCase{"MappedOnABtrfsSubvolumeByTheOrdinaryUser", Hold::MappedExecutable, true,
                                  Drive::BtrfsSubvolume, ordinaryUser},
                      LoadingCase{"MappedThroughOverlayfs", Hold::Mapped, true, Drive::Overlay},
                      LoadingCase{"MappedOnAFuseDriveByTheOrdinaryUser", Hold::Mapped, true, Drive::Exfat,
                                  ordinaryUser},
                      LoadingCase{"OpenOnAFuseDriveByTheOrdinaryUser", Hold::Reading, false, Drive::Exfat,
                                  ordinaryUser}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryFolderTest, AMissingLibraryIsLoadedByNobody)
{
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
    folder.makeFolder(library);
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
}

} // namespace
