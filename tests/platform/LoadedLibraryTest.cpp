#include "BtrfsMount.h"
#include "FileHolder.h"
#include "LibraryFolderTest.h"
#include "LoadedLibrary.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Drive { TemporaryFolder, BtrfsSubvolume };

struct LoadingCase {
    const char* name;
    FileHolder::Hold how;
    bool loaded;
    Drive drive = Drive::TemporaryFolder;
};

class LoadedByAnotherProcess : public LibraryFolderTest, public ::testing::WithParamInterface<LoadingCase> {};

// Real processes, read from /proc: only a mapping that lasts is a loaded
// library, read-only as Wine keeps one, or as code.
TEST_P(LoadedByAnotherProcess, IsTrueOnlyWhileAProcessHasTheLibraryMapped)
{
    std::string where = folder.path();
    std::unique_ptr<BtrfsMount> btrfs;
    if (GetParam().drive == Drive::BtrfsSubvolume) {
        btrfs = std::make_unique<BtrfsMount>(folder.at("btrfs"));
        if (!btrfs->mounted())
            GTEST_SKIP() << btrfs->failure();
        where = btrfs->subvolume();
    }
    const std::string path = where + "/" + library;
    folder.write(path.substr(folder.path().size() + 1), oldImage);
    EXPECT_FALSE(platform::loadedByAnotherProcess(path));

    FileHolder holder(path, GetParam().how);
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(platform::loadedByAnotherProcess(path), GetParam().loaded);
    // The same file reached by another path is the same library.
    EXPECT_EQ(platform::loadedByAnotherProcess(where + "/./" + library), GetParam().loaded);

    holder.release();
    EXPECT_FALSE(platform::loadedByAnotherProcess(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadedByAnotherProcess,
    ::testing::Values(LoadingCase{"Mapped", FileHolder::Hold::Mapped, true},
                      LoadingCase{"MappedAsCode", FileHolder::Hold::MappedExecutable, true},
                      LoadingCase{"OpenForReading", FileHolder::Hold::Reading, false},
                      LoadingCase{"OpenForWriting", FileHolder::Hold::Writing, false},
                      LoadingCase{"MappedOnABtrfsSubvolume", FileHolder::Hold::Mapped, true, Drive::BtrfsSubvolume},
                      LoadingCase{"OpenOnABtrfsSubvolume", FileHolder::Hold::Reading, false, Drive::BtrfsSubvolume}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryFolderTest, AMissingLibraryIsLoadedByNobody)
{
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
    folder.makeFolder(library);
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
}

} // namespace
