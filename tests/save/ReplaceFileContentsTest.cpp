/*
 * Runs save::replaceFileContents against a file kept in memory and checks both the result it
 * returns and the bytes it leaves. SaveInMemory holds the disk string, the faults and the
 * counters; its run method passes in a hold that builds an InMemoryFile over them, and the tests
 * read them afterwards. Tables of cases drive three suites, for faults during the save, for
 * changes refused beforehand and for the system's last steps, while plain tests cover a repeated
 * save, the order of steps and a refused hold. Counters and steps add up over runs, so each save
 * here gets a SaveInMemory of its own.
 */
#include "InMemoryFile.h"
#include "LibraryImage.h"
#include "SaveSteps.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Status = save::FileWriteResult::Status;

// The images differ only in the field, three bytes from 38520, which lie inside the 512-byte
// sector that starts at 38400 (75 * 512). OLD and NEW differ in all three letters, so the number
// of writes expected below follows from a three-byte change.
const std::string oldImage = makeLibraryImage("OLD");
const std::string newImage = makeLibraryImage("NEW");
const std::string otherImage = makeLibraryImage("XYZ");

// A Save of the new image over `disk`, which is expected to hold `expected`,
// through an in-memory file that fails as `faults` say.
struct SaveInMemory {
    explicit SaveInMemory(std::string onDisk, InMemoryFile::Faults faults = {})
        : disk(std::move(onDisk))
        , faults(std::move(faults))
    {
    }

    std::string disk;
    InMemoryFile::Faults faults;
    InMemoryFile::Calls calls;
    // Counted apart from the calls on the file, so that a save refused before holding it shows as
    // 0.
    std::size_t holds = 0;
    std::vector<save::SaveStep> steps;

    save::FileWriteResult run(const rules::ExpectedBytes& expected, const std::string& bytes = newImage)
    {
        // The file takes the disk and the calls by reference, so both can still be read here once
        // the save has let go of it; the faults are copied. Each hold makes a new file that reads
        // from the start.
        const platform::Hold hold = [this](const rules::Words&, const std::string&) {
            ++holds;
            return platform::HoldResult{std::make_unique<InMemoryFile>(disk, faults, calls), {}};
        };
        return save::replaceFileContents(rules::englishWords(), "FileManager.dll", bytes, expected, hold,
                                         [this](save::SaveStep step) { steps.push_back(step); });
    }
};

// Damaged stands for neither image, and the detail must then warn of it; Other stands for whatever
// the case put on disk.
enum class Left { OldImage, NewImage, Damaged, Other };

struct FaultCase {
    const char* name;
    std::string onDisk;
    InMemoryFile::Faults faults;
    Status status;
    Left left;
    // This and the next field are compared only when the status is not Ok, so their values in the
    // Ok rows have no effect.
    bool unchanged;
    bool holdsNewBytes;
    std::size_t writes; // calls to write, put-back included
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. It keeps the 40000-byte image out of the test output.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveWithFaults : public testing::TestWithParam<FaultCase> {};

// What is left on disk, and what the result claims of it, whichever step fails.
TEST_P(SaveWithFaults, LeavesAWholeFileAndClaimsOnlyWhatItHolds)
{
    const FaultCase& c = GetParam();
    SaveInMemory save{c.onDisk, c.faults};

    const save::FileWriteResult result = save.run(oldImage);

    EXPECT_EQ(result.status, c.status) << result.detail;
    // Holds in both directions: a save that went well gives no detail, and any other must give
    // one.
    EXPECT_EQ(result.status == Status::Ok, result.detail.empty()) << result.detail;
    switch (c.left) {
    case Left::OldImage: EXPECT_EQ(save.disk, oldImage); break;
    case Left::NewImage: EXPECT_EQ(save.disk, newImage); break;
    case Left::Other: EXPECT_EQ(save.disk, c.onDisk); break;
    case Left::Damaged:
        EXPECT_NE(save.disk, oldImage);
        EXPECT_NE(save.disk, newImage);
        EXPECT_NE(result.detail.find("may be damaged"), std::string::npos) << result.detail;
        break;
    }
    if (c.status != Status::Ok) {
        EXPECT_EQ(result.unchanged, c.unchanged);
        EXPECT_EQ(result.holdsNewBytes, c.holdsNewBytes);
    }
    // InMemoryFile counts a call before it decides whether to fail it, so failed writes are
    // included.
    EXPECT_EQ(save.calls.writes, c.writes);
}

InMemoryFile::Faults oneByteAtATime()
{
    InMemoryFile::Faults faults;
    faults.bytesPerWrite = 1;
    return faults;
}

// One byte goes in, then the next write fails; and every one after it too
// when `later` says so.
InMemoryFile::Faults writeStopsAfterOneByte(bool later)
{
    // Call 0 puts in the N, leaving NLD in the field, and call 1 fails. Without `later`, calls
    // from 2 on work again, so the old bytes can be put back.
    InMemoryFile::Faults faults = oneByteAtATime();
    faults.failingWrite = 1;
    faults.laterWritesFail = later;
    return faults;
}

InMemoryFile::Faults everyWriteFails()
{
    InMemoryFile::Faults faults;
    faults.failingWrite = 0;
    faults.laterWritesFail = true;
    return faults;
}

InMemoryFile::Faults readFails()
{
    InMemoryFile::Faults faults;
    faults.readFails = true;
    return faults;
}

InMemoryFile::Faults flushFails()
{
    // The writes have already reached the disk string when the flush fails, so the new image is
    // left there.
    InMemoryFile::Faults faults;
    faults.flushFails = true;
    return faults;
}

InMemoryFile::Faults lostWhileChecking()
{
    // Makes stillAlone answer false; the case expects the save to end without a write.
    InMemoryFile::Faults faults;
    faults.lost = true;
    return faults;
}

// In WriteStopsPartway, call 0 writes a byte, call 1 fails and calls 2 to 4 put back O, L and D,
// which makes 5. In WriteAndPutBackFail call 2 fails as well, so it stops at 3 with NLD on disk.
// Where the disk held the new image from the start, a failed save is both unchanged and holding
// the new bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveWithFaults,
    testing::Values(
        FaultCase{"NoFault", oldImage, {}, Status::Ok, Left::NewImage, false, false, 1},
        FaultCase{"OneByteAtATime", oldImage, oneByteAtATime(), Status::Ok, Left::NewImage, false, false, 3},
        // The byte that went in is put back, one byte at a time.
        FaultCase{"WriteStopsPartway", oldImage, writeStopsAfterOneByte(false), Status::Failed, Left::OldImage, true,
                  false, 5},
        FaultCase{"WriteAndPutBackFail", oldImage, writeStopsAfterOneByte(true), Status::Failed, Left::Damaged,
                  false, false, 3},
        FaultCase{"FlushFails", oldImage, flushFails(), Status::Failed, Left::NewImage, false, true, 1},
        // The new bytes are written again, and no old ones put back.
        FaultCase{"AlreadyNew", newImage, {}, Status::Ok, Left::NewImage, false, false, 1},
        FaultCase{"AlreadyNewAndWritesFail", newImage, everyWriteFails(), Status::Failed, Left::NewImage, true, true,
                  1},
        FaultCase{"AlreadyNewAndWriteStopsPartway", newImage, writeStopsAfterOneByte(true), Status::Failed,
                  Left::NewImage, true, true, 2},
        FaultCase{"AlreadyNewAndFlushFails", newImage, flushFails(), Status::Failed, Left::NewImage, true, true, 1},
        FaultCase{"ReadFails", oldImage, readFails(), Status::Failed, Left::OldImage, true, false, 0},
        FaultCase{"ChangedOnDisk", otherImage, everyWriteFails(), Status::ChangedOnDisk, Left::Other, true, false, 0},
        FaultCase{"AnotherProgramOpensItMeanwhile", oldImage, lostWhileChecking(), Status::Failed, Left::OldImage,
                  true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The window then expects on disk what the first Save left there: its
// copy, whose name field it changed.
const rules::ExpectedBytes asTheWindowExpects(newImage, 38520, "NEW");

TEST(Save, ThatWroteButCouldNotFlushIsRepeatedByTheNextWritingTheNewBytesAgain)
{
    SaveInMemory first{oldImage, flushFails()};
    const save::FileWriteResult failed = first.run(oldImage);
    // The rest means something only if the first save failed with the new bytes on disk, so these
    // checks end the test at once.
    ASSERT_EQ(failed.status, Status::Failed);
    ASSERT_TRUE(failed.holdsNewBytes);
    ASSERT_EQ(first.disk, newImage);

    // The disk holds the new image in both rounds. The second round still expects the old one, and
    // the save must accept that too.
    for (const rules::ExpectedBytes& expected : {asTheWindowExpects, rules::ExpectedBytes(oldImage)}) {
        SaveInMemory again{first.disk, everyWriteFails()};
        const save::FileWriteResult refused = again.run(expected);
        EXPECT_EQ(refused.status, Status::Failed);
        EXPECT_TRUE(refused.holdsNewBytes);
        EXPECT_EQ(again.disk, newImage) << "no old bytes are put back over the new ones";

        // Starts with its counters at 0 and no faults, so the counts below belong to this save
        // alone.
        SaveInMemory second{first.disk};
        const save::FileWriteResult result = second.run(expected);
        EXPECT_EQ(result.status, Status::Ok) << result.detail;
        EXPECT_EQ(second.disk, newImage);
        EXPECT_EQ(second.calls.writes, 1u) << "written again, for the system to write them out anew";
        EXPECT_EQ(second.calls.flushes, 1u);
    }
}

struct RefusalCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChangeBeyondOneSector : public testing::TestWithParam<RefusalCase> {};

// Refused before the file is even held: a crash while writing it could
// leave neither the old nor the new file.
TEST_P(ChangeBeyondOneSector, IsRefusedWithoutHoldingTheFile)
{
    // No faults are set, so the failure can come only from the bytes asked for.
    SaveInMemory save{oldImage};
    const save::FileWriteResult result = save.run(oldImage, GetParam().bytes);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_TRUE(result.unchanged);
    EXPECT_NE(result.detail.find("512-byte disk sector"), std::string::npos) << result.detail;
    EXPECT_EQ(save.holds, 0u);
    EXPECT_EQ(save.disk, oldImage);
}

std::string withByteAt(std::string image, std::size_t at, char byte)
{
    image[at] = byte;
    return image;
}

// InTwoSectors changes byte 0 as well as the field in sector 75. AcrossASectorsEdge changes only
// two neighbouring bytes, but 511 ends sector 0 and 512 begins sector 1, so a small change is
// refused as well. The last two differ from the old image in length, by one byte each way.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeBeyondOneSector,
                         testing::Values(RefusalCase{"InTwoSectors", withByteAt(newImage, 0, 'M')},
                                         RefusalCase{"AcrossASectorsEdge", withByteAt(withByteAt(oldImage, 511, 'A'), 512, 'B')},
                                         RefusalCase{"Longer", oldImage + 'x'},
                                         RefusalCase{"Shorter", oldImage.substr(1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Save, PassesItsStepsInOrder)
{
    SaveInMemory save{oldImage};
    ASSERT_EQ(save.run(oldImage).status, Status::Ok);
    // Compares the whole list, so a step missing, repeated or out of place fails the test.
    EXPECT_EQ(save.steps, (std::vector<save::SaveStep>{save::SaveStep::Opened, save::SaveStep::Checked,
                                                       save::SaveStep::Written, save::SaveStep::Flushed}));
}

TEST(Save, OfAFileThatCannotBeHeldGivesTheSystemsReasonAndLeavesItAlone)
{
    // A null file with a reason is how a hold reports failure; the reason must come back word for
    // word as the detail.
    const platform::Hold refuse = [](const rules::Words&, const std::string&) {
        return platform::HoldResult{nullptr, "The file is in use by another program."};
    };
    const save::FileWriteResult result =
        save::replaceFileContents(rules::englishWords(), "FileManager.dll", newImage, rules::ExpectedBytes(oldImage), refuse);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.detail, "The file is in use by another program.");
    EXPECT_TRUE(result.unchanged);
}

struct CompletionCase {
    const char* name;
    platform::HeldFile::Completion completion;
    Status status;
};

void PrintTo(const CompletionCase& c, std::ostream* os)
{
    *os << c.name;
}

// The writes and the flush succeed in each case, so only what complete returns can change the
// outcome.
class SystemsLastSteps : public testing::TestWithParam<CompletionCase> {};

// What the system does after the flush can still fail; the result then says
// so in the system's words, and claims no more than the system knows.
TEST_P(SystemsLastSteps, DecideTheResult)
{
    const CompletionCase& c = GetParam();
    InMemoryFile::Faults faults;
    faults.completion = c.completion;
    SaveInMemory save{oldImage, faults};
    const save::FileWriteResult result = save.run(oldImage);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.detail, c.completion.detail);
    // The old bytes have been written over by now, so no case may claim an unchanged file, not
    // even one that failed.
    EXPECT_FALSE(result.unchanged);
    EXPECT_EQ(result.holdsNewBytes, c.completion.newBytesInPlace);
}

// Replaced maps to ChangedOnDisk rather than Failed, and the new bytes are then not claimed to be
// in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemsLastSteps,
    testing::Values(CompletionCase{"Done", {}, Status::Ok},
                    CompletionCase{"FailedWithTheNewBytesInPlace",
                                   {platform::HeldFile::Completion::Status::Failed, "permissions not put back", true},
                                   Status::Failed},
                    CompletionCase{"Replaced",
                                   {platform::HeldFile::Completion::Status::Replaced, "replaced meanwhile", false},
                                   Status::ChangedOnDisk}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
