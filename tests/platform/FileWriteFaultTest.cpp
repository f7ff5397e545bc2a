#include "FaultySystemCalls.h"
#include "LibraryFolderTest.h"
#include "ReplaceFileContents.h"
#include "WriteLease.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

using platform::replaceFileContents;
using Status = platform::FileWriteResult::Status;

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

    const platform::FileWriteResult result = replaceFileContents(libraryPath(), newImage, oldImage, calls);

    EXPECT_EQ(result.status, c.expected) << result.detail;
    if (c.expected == Status::Failed) {
        EXPECT_NE(result.detail.find(std::strerror(c.reason)), std::string::npos) << result.detail;
        // Claimed only where the old bytes are what the file holds.
        EXPECT_EQ(result.unchanged, c.left == Left::OldFile);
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

} // namespace
