/*
 * Checks replaceFileContents on real files without injected faults: what it writes, what it
 * refuses and what it leaves alone. A test puts bytes on the disk, calls it with the new bytes and
 * those expected there, and compares the status and contents afterwards, often the mode and the
 * folder's entries too. The images, the library's name and the temporary folder come from
 * LibraryFolderTest; a test that needs other sizes sets oldImage and newImage itself before it
 * writes the file. The cases cover writing in place, changes too wide for one block, files changed
 * by others, missing files and symbolic links.
 */
#include "CurrentFolder.h"
#include "LibraryFolderTest.h"
#include "Unprivileged.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using save::replaceFileContents;

// Gives 0 when the file cannot be examined. The inode number tells writing in place from moving a
// new file over the old name, which would give the name another inode.
ino_t inodeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class Replacing : public LibraryFolderTest {};

// An image of `size` bytes in which `changeLength` bytes from `changeAt` on are replaced. The
// range has to lie inside one 512-byte block, or the save refuses it. For example, block 75 begins
// at 75 * 512 = 38400, so 38520 is byte 120 of that block and three bytes fit easily.
struct ReplacementCase {
    const char* name;
    mode_t mode;
    std::size_t size;
    std::size_t changeAt;
    std::size_t changeLength;
};

class Replacement : public LibraryFolderTest, public ::testing::WithParamInterface<ReplacementCase> {};

// Addressed by its bare name from the current folder, as the program does.
TEST_P(Replacement, LeavesExactlyTheNewBytesInTheSameFileWithThePermissionBitsKept)
{
    const ReplacementCase& c = GetParam();
    oldImage = madeUpBytes(c.size, 1);
    newImage = withBytesAt(oldImage, c.changeAt, madeUpBytes(c.changeLength, 2));
    // A change as short as one byte could happen to equal what was there, and the test would then
    // show nothing.
    ASSERT_NE(newImage, oldImage);
    folder.write(library, oldImage, c.mode);
    const ino_t inode = inodeOf(libraryPath());
    const std::string startFolder = platform::currentFolder();
    ASSERT_TRUE(platform::setCurrentFolder(folder.path()));

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), library, newImage, oldImage);

    // The current folder belongs to the whole process, so it is put back as soon as the save
    // returns, before the results are looked at.
    platform::setCurrentFolder(startFolder);
    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
    EXPECT_EQ(modeOf(library), c.mode);
    EXPECT_EQ(inodeOf(libraryPath()), inode);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

// OneWholeBlock is the widest change that is let through: it begins at 38400, on a block's edge,
// and fills the block. LastByte lies in block 78, which begins at 39936 and has only 64 bytes, so
// the save must also cope with a last block that is not full and leave the file's length alone.
INSTANTIATE_TEST_SUITE_P(Cases, Replacement,
                         ::testing::Values(ReplacementCase{"NameField", 0644, 40000, 38520, 3},
                                           ReplacementCase{"FirstByte", 0600, 40000, 0, 1},
                                           ReplacementCase{"LastByte", 0640, 40000, 39999, 1},
                                           ReplacementCase{"OneWholeBlock", 0644, 40000, 75 * 512, 512},
                                           ReplacementCase{"Executable", 0755, 40000, 38520, 3},
                                           ReplacementCase{"SetUserBit", 04750, 40000, 38520, 3},
                                           ReplacementCase{"Large", 0644, 1000000, 38520, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// `change` gets its own copy of the old image and returns the bytes the save is asked to write, so
// oldImage still describes the disk afterwards.
struct WideChangeCase {
    const char* name;
    std::function<std::string(std::string)> change;
};

class ChangeTooWideToWriteSafely : public LibraryFolderTest, public ::testing::WithParamInterface<WideChangeCase> {};

// Only a change inside one 512-byte block reaches the disk in one piece.
TEST_P(ChangeTooWideToWriteSafely, IsRefusedAndNothingWritten)
{
    const std::string wanted = GetParam().change(oldImage);
    folder.write(library, oldImage);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), wanted, oldImage);

    EXPECT_EQ(result.status, Status::Failed);
    // The number has to appear in the message, so that this refusal is told apart from a failure
    // for some other reason.
    EXPECT_NE(result.detail.find("512"), std::string::npos) << result.detail;
    EXPECT_EQ(folder.read(library), oldImage);
}

// AcrossABlockEdge changes only bytes 511 and 512, but they lie in blocks 0 and 1. InTwoBlocks
// changes byte 0 and three bytes from 38520 on, in blocks 0 and 75. So it is where the differences
// lie that counts, not how many there are. Longer and Shorter differ by a single byte at the end
// and are refused because the length changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeTooWideToWriteSafely,
    ::testing::Values(WideChangeCase{"AcrossABlockEdge", [](std::string image) { return withBytesAt(image, 511, "AB"); }},
                      WideChangeCase{"InTwoBlocks",
                                     [](std::string image) { return withBytesAt(withBytesAt(image, 0, "A"), 38520, "NEW"); }},
                      WideChangeCase{"Longer", [](std::string image) { return image + '\0'; }},
                      WideChangeCase{"Shorter",
                                     [](std::string image) {
                                         image.pop_back();
                                         return image;
                                     }},
                      WideChangeCase{"AnotherFile", [](const std::string& image) { return madeUpBytes(image.size(), 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The three names share one inode. Moving a new file over the library's name would leave the other
// two with the old bytes and cut the library's link count to 1, so both the contents and the count
// of 3 are checked.
TEST_F(Replacing, EveryHardLinkSeesTheNewBytes)
{
    folder.makeFolder("backup");
    folder.write(library, oldImage, 0640);
    std::filesystem::create_hard_link(libraryPath(), folder.at("backup/FileManager.dll"));
    std::filesystem::create_hard_link(libraryPath(), folder.at("other.dll"));

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    for (const char* name : {library, "backup/FileManager.dll", "other.dll"})
        EXPECT_EQ(folder.read(name), newImage) << name;
    EXPECT_EQ(std::filesystem::hard_link_count(libraryPath()), 3u);
}

// Here root saves a file that belongs to someone else. A new file made by root would belong to
// root, so the owner and group show that the existing file was kept or given back.
TEST_F(Replacing, KeepsTheOwnerAndGroupOfTheFile)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to someone else";
    folder.write(library, oldImage);
    giveToOrdinaryUser(libraryPath());

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    struct stat info {};
    ASSERT_EQ(::stat(libraryPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ordinaryUser);
    EXPECT_EQ(info.st_gid, ordinaryGroup);
}

// Writing takes these bits off for anyone but root.
TEST_F(Replacing, KeepsTheSetUserBitOfAnOrdinaryUsersFile)
{
    giveToOrdinaryUser(folder.path());
    folder.write(library, oldImage, 04755);
    giveToOrdinaryUser(libraryPath());
    // A change of owner can clear the set-user bit, so the mode is set once more after the file
    // has been handed over; otherwise the bit might be missing before the save even starts.
    ASSERT_EQ(::chmod(libraryPath().c_str(), 04755), 0);

    const std::optional<save::FileWriteResult> result = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, Status::Ok) << result->detail;
    EXPECT_EQ(folder.read(library), newImage);
    // The write by an ordinary user takes the bit off, so finding it here means that the save put
    // the mode back afterwards.
    EXPECT_EQ(modeOf(library), 04755u);
}

// A save that failed after the new bytes were in place is repeated with the
// same expectation; it must not be taken for someone else's change.
TEST_F(Replacing, WritesAgainWhenTheFileAlreadyHoldsTheNewBytes)
{
    folder.write(library, newImage, 0640);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
    EXPECT_EQ(modeOf(library), 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

// `change` turns the old image into what another program is supposed to have left on the disk,
// while the save still expects oldImage.
struct ChangeCase {
    const char* name;
    std::function<std::string(std::string)> change;
};

class ChangedOnDisk : public LibraryFolderTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedOnDisk, WritesNothing)
{
    const std::string changed = GetParam().change(oldImage);
    folder.write(library, changed);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    EXPECT_EQ(result.status, Status::ChangedOnDisk);
    EXPECT_FALSE(result.detail.empty());
    // True although the disk does not match what the caller expected: it speaks of this save
    // having altered nothing, not of the file being equal to oldImage.
    EXPECT_TRUE(result.unchanged);
    EXPECT_EQ(folder.read(library), changed);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

// GrewByOneByte leaves the expected bytes all in place, so the difference shows only in the length
// or past the expected end. ShrankByOneByte is the reverse, with what is left still matching, and
// Emptied leaves no byte to compare at all.
INSTANTIATE_TEST_SUITE_P(Cases, ChangedOnDisk,
                         ::testing::Values(ChangeCase{"OneByteInTheField",
                                                      [](std::string image) {
                                                          // Flipping a bit is sure to change the byte whatever
                                                          // it held, which storing a fixed value would not be.
                                                          image[38520] ^= 0x20;
                                                          return image;
                                                      }},
                                           ChangeCase{"LastByte",
                                                      [](std::string image) {
                                                          image.back() ^= 1;
                                                          return image;
                                                      }},
                                           ChangeCase{"GrewByOneByte", [](std::string image) { return image + '\0'; }},
                                           ChangeCase{"ShrankByOneByte",
                                                      [](std::string image) {
                                                          image.pop_back();
                                                          return image;
                                                      }},
                                           ChangeCase{"Emptied", [](const std::string&) { return std::string(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file on disk is compared piece by piece; a difference at either side
// of a piece's edge, or in the very last byte, is seen all the same.
TEST_F(Replacing, SeesAChangeAnywhereInALargeLibrary)
{
    // This makes 196609 bytes: three pieces of 65536 and a fourth of a single byte. The places
    // tried are the last byte of the first piece, the first byte of the second, and byte 196608,
    // which is alone in the fourth.
    oldImage = madeUpBytes(3 * 65536 + 1, 1);
    newImage = withBytesAt(oldImage, fieldAt, "NEW");
    for (const std::size_t at : {std::size_t{65535}, std::size_t{65536}, oldImage.size() - 1}) {
        // Each round starts from a fresh copy, so the disk differs in exactly one byte and an
        // earlier round's change cannot be the one that is found.
        std::string changed = oldImage;
        changed[at] ^= 1;
        folder.write(library, changed);
        EXPECT_EQ(replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage).status, Status::ChangedOnDisk) << at;
        EXPECT_EQ(folder.read(library), changed);
    }
    // The 196609 expected bytes all match and one more follows, so a comparison that stopped at
    // the expected length would miss it.
    folder.write(library, oldImage + '\0');
    EXPECT_EQ(replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage).status, Status::ChangedOnDisk);

    // The untouched image goes through, which shows that the refusals above came from the changes
    // and not from the size of the file.
    folder.write(library, oldImage);
    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);
    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
}

struct ChangedRangeCase {
    const char* name;
    std::size_t changedAt; // where the caller's copy differs from the disk
    std::ptrdiff_t otherByte; // a byte the disk then differs in as well, or -1
    save::FileWriteResult::Status expected;
};

class ExpectationWithAChangedRange : public LibraryFolderTest,
                                     public ::testing::WithParamInterface<ChangedRangeCase> {};

// A caller that changed three bytes of its copy says what the disk holds
// there; the rest of its copy stands for the disk as it is. The copy differs
// from the disk in the last of the three bytes only, which lies inside one
// block wherever the range lies.
TEST_P(ExpectationWithAChangedRange, AcceptsTheDiskOnlyAsDescribed)
{
    const ChangedRangeCase& c = GetParam();
    oldImage = madeUpBytes(3 * 65536, 1);
    // Together with the copy, these three bytes describe the disk: ExpectedBytes stands for the
    // copy with `wasThere` laid over it at changedAt, so the caller needs no second full image.
    const std::string wasThere = oldImage.substr(c.changedAt, 3);
    std::string copy = oldImage;
    // With the range at 65534 the three bytes reach from 65534 to 65536 and cross from block 127
    // into block 128. Only byte 65536 differs, so the change stays inside block 128; changing all
    // three would be refused as too wide.
    copy[c.changedAt + 2] ^= 0x40;
    std::string onDisk = oldImage;
    // This difference is in neither the copy nor `wasThere`, so it stands for a change by someone
    // else, which the save has to notice.
    if (c.otherByte >= 0)
        onDisk[static_cast<std::size_t>(c.otherByte)] ^= 1;
    folder.write(library, onDisk);

    const save::FileWriteResult result =
        replaceFileContents(rules::englishWords(), libraryPath(), copy, rules::ExpectedBytes(copy, c.changedAt, wasThere));

    EXPECT_EQ(result.status, c.expected) << result.detail;
    // On a refusal the file must keep the bytes it had, the extra difference included, so the
    // comparison is with onDisk and not with oldImage.
    EXPECT_EQ(folder.read(library), c.expected == Status::Ok ? copy : onDisk);
}

// The range at 38520 covers 38520 to 38522, so 38521 is its middle byte and 38519 and 38523 are
// its nearest neighbours outside; an expectation laid one byte off would fail one of these rows.
// AtTheVeryEnd begins at 196605 and ends with the image's last byte, 196607.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectationWithAChangedRange,
    ::testing::Values(ChangedRangeCase{"AsDescribed", 38520, -1, save::FileWriteResult::Status::Ok},
                      ChangedRangeCase{"AcrossAPiecesEdge", 65534, -1, save::FileWriteResult::Status::Ok},
                      ChangedRangeCase{"AtTheVeryEnd", 3 * 65536 - 3, -1, save::FileWriteResult::Status::Ok},
                      ChangedRangeCase{"DiskDiffersInsideTheRange", 38520, 38521, save::FileWriteResult::Status::ChangedOnDisk},
                      ChangedRangeCase{"DiskDiffersInsideTheRangeAcrossAnEdge", 65534, 65536, save::FileWriteResult::Status::ChangedOnDisk},
                      ChangedRangeCase{"DiskDiffersJustAfterTheRange", 38520, 38523, save::FileWriteResult::Status::ChangedOnDisk},
                      ChangedRangeCase{"DiskDiffersJustBeforeTheRange", 38520, 38519, save::FileWriteResult::Status::ChangedOnDisk}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
    const char* name;
    std::function<void(const TemporaryFolder&)> arrange;
};

class NoFileToReplace : public LibraryFolderTest, public ::testing::WithParamInterface<MissingCase> {};

// The library must exist: nothing is created in its place.
TEST_P(NoFileToReplace, FailsAndCreatesNothing)
{
    GetParam().arrange(folder);
    // Listed after `arrange`, so a link or folder put there by the case counts as present from the
    // start and only what the save adds or removes makes a difference.
    const std::vector<std::string> before = folder.entries();

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage);

    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoFileToReplace,
    ::testing::Values(MissingCase{"Missing", [](const TemporaryFolder&) {}},
                      MissingCase{"DanglingLink",
                                  [](const TemporaryFolder& f) {
                                      // An open that creates missing files would follow this link
                                      // and make gone.dll, which would then show up among the
                                      // entries.
                                      std::filesystem::create_symlink("gone.dll", f.at("FileManager.dll"));
                                  }},
                      MissingCase{"Folder", [](const TemporaryFolder& f) { f.makeFolder("FileManager.dll"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// `at` is where the link is made, counted from the temporary folder. `to` is stored in the link as
// written, so a relative one is followed from the folder the link lies in.
struct Link {
    const char* at;
    const char* to;
};

struct LinkCase {
    const char* name;
    const char* libraryName;          // relative to the temporary folder
    std::vector<Link> links;          // made in this order
    const char* target;               // the file at the end of the links
};

class SymbolicLink : public LibraryFolderTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SymbolicLink, IsWrittenThroughAndStaysALink)
{
    const LinkCase& c = GetParam();
    folder.makeFolder("game");
    folder.makeFolder("elsewhere");
    folder.write(c.target, oldImage, 0640);
    for (const Link& link : c.links)
        std::filesystem::create_symlink(link.to, folder.at(link.at));

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), folder.at(c.libraryName), newImage, oldImage);

    ASSERT_EQ(result.status, Status::Ok) << result.detail;
    for (const Link& link : c.links) {
        ASSERT_TRUE(std::filesystem::is_symlink(folder.at(link.at))) << link.at;
        // The link's text is compared as well as its kind, since a link that was removed and made
        // again with another target would still be a link.
        EXPECT_EQ(std::filesystem::read_symlink(folder.at(link.at)).string(), link.to);
    }
    EXPECT_EQ(folder.read(c.target), newImage);
    EXPECT_EQ(modeOf(c.target), 0640u);
}

// In ChainOfLinks, game/FileManager.dll leads to hop.dll beside it, and that leads to
// ../elsewhere/lib.dll, which from the game folder is elsewhere/lib.dll. Both links must survive,
// and the bytes must arrive in the last file.
INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolicLink,
    ::testing::Values(LinkCase{"BesideTheFile", "FileManager.dll", {{"FileManager.dll", "real.dll"}}, "real.dll"},
                      LinkCase{"IntoAnotherFolder",
                               "game/FileManager.dll",
                               {{"game/FileManager.dll", "../elsewhere/lib.dll"}},
                               "elsewhere/lib.dll"},
                      LinkCase{"ChainOfLinks",
                               "game/FileManager.dll",
                               {{"game/hop.dll", "../elsewhere/lib.dll"}, {"game/FileManager.dll", "hop.dll"}},
                               "elsewhere/lib.dll"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
