#include "FileHolder.h"
#include "LibraryFolderTest.h"
#include "LoadedLibrary.h"

#include <gtest/gtest.h>

namespace {

struct LoadingCase {
    const char* name;
    FileHolder::Hold how;
    bool loaded;
};

class LoadedByAnotherProcess : public LibraryFolderTest, public ::testing::WithParamInterface<LoadingCase> {};

// Real processes, read from /proc: only a mapping is a loaded library.
TEST_P(LoadedByAnotherProcess, IsTrueOnlyWhileAProcessHasTheLibraryMapped)
{
    folder.write(library, oldImage);
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));

    FileHolder holder(libraryPath(), GetParam().how);
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(platform::loadedByAnotherProcess(libraryPath()), GetParam().loaded);
    // The same file reached by another path is the same library.
    EXPECT_EQ(platform::loadedByAnotherProcess(folder.path() + "/./" + library), GetParam().loaded);

    holder.release();
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadedByAnotherProcess,
                         ::testing::Values(LoadingCase{"Mapped", FileHolder::Hold::Mapped, true},
                                           LoadingCase{"OpenForReading", FileHolder::Hold::Reading, false},
                                           LoadingCase{"OpenForWriting", FileHolder::Hold::Writing, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryFolderTest, AMissingLibraryIsLoadedByNobody)
{
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
    folder.makeFolder(library);
    EXPECT_FALSE(platform::loadedByAnotherProcess(libraryPath()));
}

} // namespace
