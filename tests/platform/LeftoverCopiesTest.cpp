/*
 * Checks which files beside the library a save clears away as copies left by an interrupted save.
 * Each test puts entries in a temporary folder, calls replaceFileContents() and then looks at its
 * status and at what remains in the folder. Where a refused lease or a failed removal is needed,
 * FaultySystemCalls injects it and is handed to the save through holdingThrough().
 */
#include "FaultySystemCalls.h"
#include "FileHolder.h"
#include "HoldThrough.h"
#include "LibraryFolderTest.h"
#include "SaveSteps.h"
#include "Unprivileged.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using save::replaceFileContents;

// What an earlier version left beside the library when it was killed.
constexpr const char* leftover = ".FileManager.dll.bunkwick-Ab12Cd";

class LeftoverCopies : public LibraryFolderTest {};

struct EntryCase {
    const char* name;
    // Creates the one extra entry, after the library has been written.
    std::function<void(const TemporaryFolder&)> make;
    bool removed;
};

class EntryBesideTheLibrary : public LibraryFolderTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryBesideTheLibrary, IsRemovedBySaveOnlyWhenItIsALeftoverCopy)
{
    folder.write(library, oldImage);
    GetParam().make(folder);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    // The library itself always counts as one entry, so 2 means that the extra one was kept.
    EXPECT_EQ(folder.entries().size(), GetParam().removed ? 1u : 2u);
}

// The name must be a dot, the library's name, ".bunkwick-" and six letters or digits: "Ab12C" is
// too short, and "Ab12C." has six characters but ends in a dot. The folder and the symbolic link
// bear a fitting name and must stay because they are not regular files.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryBesideTheLibrary,
    ::testing::Values(
        EntryCase{"LeftoverCopy", [](const TemporaryFolder& f) { f.write(leftover, "copy", 0600); }, true},
        EntryCase{"CopyOfAnotherFile",
                  [](const TemporaryFolder& f) { f.write(".ReadMe.htm.bunkwick-Ab12Cd", "copy"); }, false},
        EntryCase{"NotHidden", [](const TemporaryFolder& f) { f.write("FileManager.dll.bunkwick-Ab12Cd", "copy"); },
                  false},
        EntryCase{"FiveLetters", [](const TemporaryFolder& f) { f.write(".FileManager.dll.bunkwick-Ab12C", "copy"); },
                  false},
        EntryCase{"NotALetter", [](const TemporaryFolder& f) { f.write(".FileManager.dll.bunkwick-Ab12C.", "copy"); },
                  false},
        EntryCase{"Folder", [](const TemporaryFolder& f) { f.makeFolder(leftover); }, false},
        EntryCase{"SymbolicLink",
                  [](const TemporaryFolder& f) { std::filesystem::create_symlink("FileManager.dll", f.at(leftover)); },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeldCase {
    const char* name;
    // Otherwise the errno with which each attempt to take a lease fails. A copy in use must still
    // be told from an idle one then.
    int leaseRefusal; // 0: the real answer
};

class LeftoverHeldOpen : public LibraryFolderTest, public ::testing::WithParamInterface<HeldCase> {};

// Another copy of an earlier version that is still writing its copy.
TEST_P(LeftoverHeldOpen, IsKeptWhileAnotherBesideItGoes)
{
    folder.write(library, oldImage);
    folder.write(leftover, "being written", 0600);
    folder.write(".FileManager.dll.bunkwick-Zz99Yy", "left", 0600);
    // Must hold the copy before the save starts, and keeps it until release() below.
    FileHolder writer(folder.at(leftover), FileHolder::Hold::Writing);
    ASSERT_TRUE(writer.holding());
    FaultySystemCalls calls;
    // everyTime matters, as the save may ask for more than one lease and none of them may give the
    // real answer.
    if (GetParam().leaseRefusal != 0)
        calls.failAt(Step::TakeLease, GetParam().leaseRefusal, FaultySystemCalls::everyTime);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    // The idle copy ending in Zz99Yy is gone, while the held one remains with its contents
    // untouched.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{leftover, library}));
    EXPECT_EQ(folder.read(leftover), "being written");

    writer.release();
    // The library already holds newImage by now, yet oldImage is again passed as the expected
    // contents; the save must still report Ok and clear the released copy.
    EXPECT_EQ(replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls)).status, Status::Ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftoverHeldOpen,
                         ::testing::Values(HeldCase{"LeaseGiven", 0}, HeldCase{"NoLeasesOnTheFileSystem", EINVAL},
                                           HeldCase{"NotTheOwner", EACCES}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copies were made beside the file itself.
TEST_F(LeftoverCopies, AreLookedForBesideTheFileThatALinkLeadsTo)
{
    folder.makeFolder("game");
    folder.makeFolder("elsewhere");
    folder.write("elsewhere/lib.dll", oldImage);
    folder.write("elsewhere/.lib.dll.bunkwick-Ab12Cd", "copy");
    // The target is relative to the link's own folder, game. The leftover is named after lib.dll,
    // so looking for the link's name, or in the link's folder, would miss it.
    std::filesystem::create_symlink("../elsewhere/lib.dll", folder.at("game/FileManager.dll"));

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), folder.at("game/FileManager.dll"), newImage, oldImage);

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.entries("elsewhere"), std::vector<std::string>{"lib.dll"});
}

// Removing them is no part of the save: a save that fails leaves them, and
// one that cannot remove them still succeeds.
TEST_F(LeftoverCopies, NeitherOutliveNorStandInTheWayOfTheSave)
{
    // The first byte differs from oldImage, so the save must refuse to write and leave both
    // entries in place.
    folder.write(library, withBytesAt(oldImage, 0, "X"));
    folder.write(leftover, "copy");
    EXPECT_EQ(replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage).status, Status::ChangedOnDisk);
    EXPECT_EQ(folder.entries().size(), 2u);

    // Puts back the expected contents, so that the only obstacle to the second save is the failing
    // removal.
    folder.write(library, oldImage);
    FaultySystemCalls calls;
    calls.failAt(Step::RemoveLeftover, EACCES);
    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
    EXPECT_EQ(folder.entries().size(), 2u);
}

} // namespace
