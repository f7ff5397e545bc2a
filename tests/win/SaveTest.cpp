/*
 * Saves a new image over a library on the real file system, then checks both the reported status
 * and the bytes left on disk. Each test works in its own temporary folder, made the current one,
 * so that plain file names reach it. The cases cover a file that changed meanwhile, is read-only,
 * is held by another program, or whose save is killed midway. The last two run helper programs and
 * wait for their line of output before acting, so that the order between the processes is certain.
 */
#include "ChildProgram.h"
#include "CurrentFolderGuard.h"
#include "ReplaceFileContents.h"
#include "LibraryImage.h"
#include "ScratchFiles.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <windows.h>

namespace {

using Status = save::FileWriteResult::Status;

const std::string oldImage = makeLibraryImage("OLD");
const std::string newImage = makeLibraryImage("NEW");

// Whether the file holds exactly the image; a failure names which image it
// was and where they part, not the many kilobytes of both.
testing::AssertionResult holds(const TemporaryFolder& folder, const std::string& name, const std::string& image)
{
    const std::string onDisk = folder.read(name);
    if (onDisk == image)
        return testing::AssertionSuccess();
    // If one content is the beginning of the other, this stops at the shorter one's length: for an
    // old image with one byte added, at the old image's size.
    std::size_t at = 0;
    while (at < onDisk.size() && at < image.size() && onDisk[at] == image[at])
        ++at;
    return testing::AssertionFailure() << name << " holds " << onDisk.size() << " bytes, not the expected "
                                       << image.size() << ", differing from byte " << at;
}

// The order of the members matters: here is built from the folder's path, so folder comes first,
// and it is destroyed last.
class Save : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};

    // The image written is the new one throughout; expected is what the caller believes the file
    // holds now.
    save::FileWriteResult save(const std::string& expected = oldImage)
    {
        return save::replaceFileContents(rules::englishWords(), "FileManager.dll", newImage, rules::ExpectedBytes(expected));
    }
};

TEST_F(Save, WritesTheNewImageAndLeavesNoOtherFile)
{
    folder.write("FileManager.dll", oldImage);
    const save::FileWriteResult result = save();
    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_TRUE(holds(folder, "FileManager.dll", newImage));
    // A temporary or backup file left behind by the save would show up here.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"FileManager.dll"});
}

TEST_F(Save, KeepsHardLinksAndAttributes)
{
    folder.write("FileManager.dll", oldImage);
    ASSERT_TRUE(::CreateHardLinkA("Backup.dll", "FileManager.dll", nullptr)) << ::GetLastError();
    ASSERT_TRUE(::SetFileAttributesA("FileManager.dll", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
    const save::FileWriteResult result = save();
    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    // Both names share one content, so this holds only if the save writes into the existing file.
    // Putting a new file in its place would leave the old image under Backup.dll.
    EXPECT_TRUE(holds(folder, "Backup.dll", newImage)) << "the other name is the same file";
    EXPECT_TRUE(::GetFileAttributesA("FileManager.dll") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(Save, WritesAgainWhatIsAlreadyThere)
{
    folder.write("FileManager.dll", newImage);
    // The save expects the old image but finds the new one. Content that is already as wanted
    // counts as success, not as a change by someone else.
    EXPECT_EQ(save().status, Status::Ok);
    EXPECT_TRUE(holds(folder, "FileManager.dll", newImage));
}

struct ChangedCase {
    const char* name;
    std::string onDisk;
};

void PrintTo(const ChangedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveOfChangedFile : public Save, public testing::WithParamInterface<ChangedCase> {};

TEST_P(SaveOfChangedFile, WritesNothing)
{
    folder.write("FileManager.dll", GetParam().onDisk);
    const save::FileWriteResult result = save();
    EXPECT_EQ(result.status, Status::ChangedOnDisk) << result.detail;
    EXPECT_TRUE(result.unchanged);
    EXPECT_TRUE(holds(folder, "FileManager.dll", GetParam().onDisk));
}

// A different name at equal length, one byte more and one byte fewer: neither comparing sizes
// alone nor comparing only the common part would notice all three.
INSTANTIATE_TEST_SUITE_P(Save, SaveOfChangedFile,
                         testing::Values(ChangedCase{"OtherName", makeLibraryImage("XYZ")},
                                         ChangedCase{"Grown", oldImage + "!"},
                                         ChangedCase{"Shrunk", oldImage.substr(0, oldImage.size() - 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Save, RefusesAChangeBeyondOneSectorAndWritesNothing)
{
    folder.write("FileManager.dll", oldImage);
    std::string farApart = newImage;
    // The name lies at byte 38520, so a change at byte 0 as well cannot share a sector with it.
    // This counts on the old image not starting with M.
    farApart[0] = 'M';
    const save::FileWriteResult result =
        save::replaceFileContents(rules::englishWords(), "FileManager.dll", farApart, rules::ExpectedBytes(oldImage));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_TRUE(result.unchanged);
    EXPECT_TRUE(holds(folder, "FileManager.dll", oldImage));
}

TEST_F(Save, OfAReadOnlyFileSaysToClearTheAttribute)
{
    folder.write("FileManager.dll", oldImage);
    ASSERT_TRUE(::SetFileAttributesA("FileManager.dll", FILE_ATTRIBUTE_READONLY));
    const save::FileWriteResult result = save();
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(result.cause.find("read-only"), std::string::npos) << "read first: " << result.cause;
    EXPECT_TRUE(result.unchanged);
    EXPECT_TRUE(holds(folder, "FileManager.dll", oldImage));
}

// Another program holding the library: the game has it loaded while it runs.
struct HolderCase {
    const char* name;
    const char* how;
    // Whether the file must be a library Windows can load, as the holder that loads it needs,
    // rather than the made-up image.
    bool realLibrary;
};

void PrintTo(const HolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveWhileHeld : public Save, public testing::WithParamInterface<HolderCase> {};

TEST_P(SaveWhileHeld, FailsSayingTheFileIsInUseAndChangesNothing)
{
    const std::string image = GetParam().realLibrary ? readTestFile(LOADABLE_LIBRARY) : oldImage;
    std::string changed = image;
    // Only these three bytes differ, and they lie together in one 512-byte sector (38520 = 75 *
    // 512 + 120), so the change itself is one the save accepts.
    changed.replace(38520, 3, "NEW");
    folder.write("FileManager.dll", image);
    {
        ChildProgram holder(FILE_HOLDER_PROGRAM, {GetParam().how, folder.at("FileManager.dll")});
        // Without this wait the save could run before the other program has the file.
        ASSERT_EQ(holder.nextLine(), "held");
        const save::FileWriteResult result =
            save::replaceFileContents(rules::englishWords(), "FileManager.dll", changed, rules::ExpectedBytes(image));
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_NE(result.detail.find("in use by another program"), std::string::npos) << result.detail;
        EXPECT_TRUE(result.unchanged);
        holder.closeInput();
        // The holder must be gone, and its handle with it, before the file is read and saved
        // again.
        ASSERT_EQ(holder.waitForExit(), 0u);
    }
    // Only now can the test itself read it.
    EXPECT_TRUE(holds(folder, "FileManager.dll", image));
    // The same call as before now succeeds, which shows that the holder alone was the reason for
    // the failure.
    const save::FileWriteResult afterwards =
        save::replaceFileContents(rules::englishWords(), "FileManager.dll", changed, rules::ExpectedBytes(image));
    EXPECT_EQ(afterwards.status, Status::Ok) << "once the other program is gone: " << afterwards.detail;
    EXPECT_TRUE(holds(folder, "FileManager.dll", changed));
}

INSTANTIATE_TEST_SUITE_P(Save, SaveWhileHeld,
                         testing::Values(HolderCase{"OpenWithoutSharing", "exclusive", false},
                                         HolderCase{"OpenSharingEverything", "sharing", false},
                                         HolderCase{"LoadedAsLibrary", "loaded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Save ended by a kill at each of its steps leaves the old or the new
// library, nothing else, and no handle that keeps the next Save out.
struct KillCase {
    const char* name;
    // The step's number as the saving program takes it: 0 held, 1 checked, 2 written, 3 flushed.
    int step;
    bool newContent;
    // The next Save still expects the old image, as one that was told
    // nothing of what the killed one wrote.
    bool nextExpectsOld = false;
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveKilled : public Save, public testing::WithParamInterface<KillCase> {};

TEST_P(SaveKilled, LeavesTheOldOrTheNewLibraryOnly)
{
    folder.write("FileManager.dll", oldImage);
    {
        ChildProgram saver(SAVE_UNTIL_PROGRAM, {folder.at("FileManager.dll"), std::to_string(GetParam().step)});
        ASSERT_EQ(saver.nextLine(), "reached");
        saver.terminate();
        // The saver itself returns only 0 to 3, so 137 shows that it was ended by the kill and did
        // not finish on its own.
        EXPECT_EQ(saver.waitForExit(), 137u);
    }
    EXPECT_TRUE(holds(folder, "FileManager.dll", GetParam().newContent ? newImage : oldImage));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"FileManager.dll"});
    // Killed at step 1, the file is still old and the next save expects the old image; at step 3
    // it expects the new one. With nextExpectsOld it expects the old image though the new one is
    // on disk, which must succeed too.
    EXPECT_EQ(save(GetParam().newContent && !GetParam().nextExpectsOld ? newImage : oldImage).status, Status::Ok);
    EXPECT_TRUE(holds(folder, "FileManager.dll", newImage));
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKilled,
                         testing::Values(KillCase{"OnceHeld", 0, false}, KillCase{"OnceChecked", 1, false},
                                         KillCase{"OnceWritten", 2, true}, KillCase{"OnceFlushed", 3, true},
                                         // Written but not flushed, and saved again.
                                         KillCase{"OnceWrittenAndExpectedAsBefore", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
