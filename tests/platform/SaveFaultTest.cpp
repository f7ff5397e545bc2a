#include "FaultySystemCalls.h"
#include "HoldThrough.h"
#include "LibraryFolderTest.h"
#include "SaveSteps.h"
#include "WriteLease.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

using save::replaceFileContents;
using Status = save::FileWriteResult::Status;

enum class Left { OldFile, NewFile };

struct FaultCase {
    const char* name;
    std::function<void(FaultySystemCalls&)> arrange;
    Status expected;
    Left left;
    int reason; // the error whose text the detail carries, for a failure
};

class InjectedFault : public LibraryFolderTest, public ::testing::WithParamInterface<FaultCase> {};

// True when no descriptor of the file is open anywhere: a write lease can be
// had only then.
bool openNowhere(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool alone = ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    ::close(fd);
    return alone;
}

TEST_P(InjectedFault, LeavesOneWholeFileAndNothingElse)
{
    const FaultCase& c = GetParam();
    folder.write(library, oldImage, 0640);
    struct sigaction signalBefore {};
    ASSERT_EQ(::sigaction(platform::WriteLease::breakSignal(), nullptr, &signalBefore), 0);
    FaultySystemCalls calls;
    c.arrange(calls);

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    EXPECT_EQ(result.status, c.expected) << result.detail;
    if (c.expected == Status::Failed) {
        EXPECT_NE(result.detail.find(std::strerror(c.reason)), std::string::npos) << result.detail;
        // Claimed only where the old bytes are what the file holds.
        EXPECT_EQ(result.unchanged, c.left == Left::OldFile);
        // Claimed only where the new bytes are what the file holds.
        if (result.holdsNewBytes) {
            EXPECT_EQ(c.left, Left::NewFile);
        }
    }
    EXPECT_EQ(folder.read(library), c.left == Left::OldFile ? oldImage : newImage);
    EXPECT_EQ(modeOf(library), 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
    EXPECT_TRUE(openNowhere(libraryPath()));
    struct sigaction signalAfter {};
    ASSERT_EQ(::sigaction(platform::WriteLease::breakSignal(), nullptr, &signalAfter), 0);
    EXPECT_EQ(signalAfter.sa_handler, signalBefore.sa_handler);
}

FaultCase failing(const char* name, Step step, int error, Left left = Left::OldFile)
{
    return {name, [=](FaultySystemCalls& calls) { calls.failAt(step, error); }, Status::Failed, left,
            error};
}

FaultCase coping(const char* name, std::function<void(FaultySystemCalls&)> arrange)
{
    return {name, std::move(arrange), Status::Ok, Left::NewFile, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InjectedFault,
    ::testing::Values(
        failing("OpenFileRefused", Step::OpenFile, EACCES),
        failing("ExaminingFails", Step::StatFile, EIO),
        failing("LeaseRefusedForAnotherReason", Step::TakeLease, ENOLCK),
        coping("NoLeasesOnTheFileSystemAndNobodyHoldsIt",
               [](FaultySystemCalls& calls) { calls.failAt(Step::TakeLease, EINVAL); }),
        failing("ReadFails", Step::ReadFile, EIO),
        // The old bytes are put back over the part that was written.
        failing("WriteFails", Step::WriteBytes, EIO),
        coping("ShortWritesOnly", [](FaultySystemCalls& calls) { calls.limitWritesTo(1); }),
        FaultCase{"DiskFillsAfterAShortWrite",
                  [](FaultySystemCalls& calls) {
                      calls.limitWritesTo(1);
                      calls.failAt(Step::WriteBytes, ENOSPC, 1);
                  },
                  Status::Failed, Left::OldFile, ENOSPC},
        coping("WriteInterrupted", [](FaultySystemCalls& calls) { calls.failAt(Step::WriteBytes, EINTR); }),
        coping("ReadInterrupted", [](FaultySystemCalls& calls) { calls.failAt(Step::ReadFile, EINTR); }),
        // Every program sees the new bytes, but the disk may not hold them:
        // the user is told, and a second save writes them again.
        failing("FlushFails", Step::Flush, EIO, Left::NewFile),
        failing("NameGoneAfterWriting", Step::StatName, ENOENT, Left::NewFile)),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondSaveCase {
    const char* name;
    // As the window now expects after a failed flush (its copy, whose name
    // field it changed), or the old bytes as it did before.
    bool expectingNewBytes;
};

class SecondSaveAfterAFailedFlush : public LibraryFolderTest, public ::testing::WithParamInterface<SecondSaveCase> {};

// The first Save wrote the new bytes but could not flush them. The next
// finds them there and writes them again, for the kernel to write them out
// anew rather than trust a flush after a failed one; a write failing then
// must not put the old bytes back over them.
TEST_P(SecondSaveAfterAFailedFlush, WritesTheNewBytesAgainAndNeverPutsTheOldOnesBack)
{
    folder.write(library, oldImage, 0640);
    FaultySystemCalls first;
    first.failAt(Step::Flush, EIO);
    const save::FileWriteResult failed =
        replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(first));
    ASSERT_EQ(failed.status, Status::Failed) << failed.detail;
    EXPECT_TRUE(failed.holdsNewBytes);
    EXPECT_FALSE(failed.unchanged);
    ASSERT_EQ(folder.read(library), newImage);
    const rules::ExpectedBytes expected = GetParam().expectingNewBytes
                                               ? rules::ExpectedBytes(newImage, fieldAt, newImage.substr(fieldAt, 3))
                                               : rules::ExpectedBytes(oldImage);

    FaultySystemCalls failing;
    failing.failAt(Step::WriteBytes, EIO, FaultySystemCalls::everyTime);
    const save::FileWriteResult refused =
        replaceFileContents(rules::englishWords(), libraryPath(), newImage, expected, platform::holdingThrough(failing));
    EXPECT_EQ(refused.status, Status::Failed);
    EXPECT_TRUE(refused.holdsNewBytes);
    EXPECT_EQ(folder.read(library), newImage);

    FaultySystemCalls working;
    const save::FileWriteResult result =
        replaceFileContents(rules::englishWords(), libraryPath(), newImage, expected, platform::holdingThrough(working));
    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
    EXPECT_EQ(modeOf(library), 0640u);
    const std::vector<Step>& calls = working.trace();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Step::WriteBytes), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Step::Flush), 1);
    EXPECT_TRUE(openNowhere(libraryPath()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondSaveAfterAFailedFlush,
                         ::testing::Values(SecondSaveCase{"ExpectingTheNewBytes", true},
                                           SecondSaveCase{"ExpectingTheOldBytesStill", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveOverTheNewBytes : public LibraryFolderTest {};

// A file that already holds the new bytes, and a disk that takes no write
// and then only part of one: the old bytes stay out.
TEST_F(SaveOverTheNewBytes, KeepsThemWhenTheWriteFails)
{
    folder.write(library, newImage, 0640);
    for (const std::size_t failing : {std::size_t{0}, std::size_t{1}}) {
        FaultySystemCalls calls;
        calls.limitWritesTo(1);
        calls.failAt(Step::WriteBytes, EIO, failing);

        const save::FileWriteResult result =
            replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

        EXPECT_EQ(result.status, Status::Failed) << failing;
        EXPECT_NE(result.detail.find(std::strerror(EIO)), std::string::npos) << result.detail;
        EXPECT_TRUE(result.unchanged);
        EXPECT_TRUE(result.holdsNewBytes);
        EXPECT_EQ(folder.read(library), newImage) << failing;
        EXPECT_TRUE(openNowhere(libraryPath()));
    }
}

} // namespace
