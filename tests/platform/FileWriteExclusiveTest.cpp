#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "FileHolder.h"
#include "LibraryFolderTest.h"
#include "ReplaceFileContents.h"
#include "Unprivileged.h"
#include "WriteLease.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::replaceFileContents;

class ExclusiveAccess : public LibraryFolderTest {};

struct HoldCase {
    const char* name;
    FileHolder::Hold how;
};

class HeldByAnotherProcess : public LibraryFolderTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldByAnotherProcess, FailsAndChangesNothingUntilLetGo)
{
    folder.write(library, oldImage);
    FileHolder holder(libraryPath(), GetParam().how);
    ASSERT_TRUE(holder.holding());

    const platform::FileWriteResult held = replaceFileContents(libraryPath(), newImage, oldImage);

    EXPECT_EQ(held.status, Status::Failed);
    EXPECT_NE(held.detail.find("in use"), std::string::npos) << held.detail;
    EXPECT_EQ(folder.read(library), oldImage);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});

    holder.release();
    const platform::FileWriteResult free = replaceFileContents(libraryPath(), newImage, oldImage);

    EXPECT_EQ(free.status, Status::Ok) << free.detail;
    EXPECT_EQ(folder.read(library), newImage);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldByAnotherProcess,
                         ::testing::Values(HoldCase{"OpenForReading", FileHolder::Hold::Reading},
                                           HoldCase{"OpenForWriting", FileHolder::Hold::Writing},
                                           HoldCase{"MappedOnly", FileHolder::Hold::Mapped}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leases belong to the file's owner; an ordinary user who owns the library,
// as a user's own game files are, gets the same protection as root.
TEST_F(ExclusiveAccess, TellsAnOrdinaryUserWhoOwnsTheFileThatItIsHeld)
{
    giveToOrdinaryUser(folder.path());
    folder.write(library, oldImage);
    giveToOrdinaryUser(libraryPath());
    {
        FileHolder holder(libraryPath(), FileHolder::Hold::Reading);
        ASSERT_TRUE(holder.holding());
        const std::optional<platform::FileWriteResult> held = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->status, Status::Failed);
        EXPECT_EQ(folder.read(library), oldImage);
    }
    const std::optional<platform::FileWriteResult> free = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);

    ASSERT_TRUE(free);
    EXPECT_EQ(free->status, Status::Ok) << free->detail;
    EXPECT_EQ(folder.read(library), newImage);
}

// Without the lease the system cannot tell who has the file; the save goes on
// rather than being impossible wherever that is so.
TEST_F(ExclusiveAccess, GoesOnWhenTheSystemCannotTellWhoHoldsTheFile)
{
    folder.write(library, oldImage);
    FileHolder holder(libraryPath(), FileHolder::Hold::Reading);
    ASSERT_TRUE(holder.holding());
    FaultySystemCalls leasesUnsupported;
    leasesUnsupported.failAt(Step::TakeLease, EINVAL);

    const platform::FileWriteResult result = replaceFileContents(libraryPath(), newImage, oldImage, leasesUnsupported);

    EXPECT_EQ(result.status, Status::Ok) << result.detail;
    EXPECT_EQ(folder.read(library), newImage);
}

TEST_F(ExclusiveAccess, GoesOnForAnOrdinaryUserWhoDoesNotOwnTheFile)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to someone else";
    giveToOrdinaryUser(folder.path());
    folder.write(library, oldImage, 0666);
    FileHolder holder(libraryPath(), FileHolder::Hold::Reading);
    ASSERT_TRUE(holder.holding());

    const std::optional<platform::FileWriteResult> result = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, Status::Ok) << result->detail;
    EXPECT_EQ(folder.read(library), newImage);
    EXPECT_EQ(modeOf(library), 0666u);
}

// Waits until the kernel has begun breaking the lease on `fd`, which it does
// as soon as another process starts to open the file.
bool leaseBreakBegun(int fd)
{
    constexpr auto patience = std::chrono::seconds(20);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (::fcntl(fd, F_GETLEASE) != F_WRLCK)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The game starting while the new copy is written: the kernel signals the
// lease holder, which must survive that, give up, and let the game open the
// old library.
TEST_F(ExclusiveAccess, GivesUpWhenAnotherProgramOpensTheFileMeanwhile)
{
    folder.write(library, oldImage);
    struct sigaction before {};
    ASSERT_EQ(::sigaction(platform::WriteLease::breakSignal(), nullptr, &before), 0);
    std::unique_ptr<ChildProcess> opener;
    bool breakSeen = false;
    FaultySystemCalls calls;
    calls.before(Step::FlushCopy, [&] {
        const std::string path = libraryPath();
        const std::string expected = oldImage;
        opener = std::make_unique<ChildProcess>([&] {
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0)
                return 2;
            std::string seen(expected.size() + 1, '\0');
            const ssize_t got = ::read(fd, seen.data(), seen.size());
            return got == static_cast<ssize_t>(expected.size()) && seen.compare(0, expected.size(), expected) == 0 ? 0 : 1;
        });
        breakSeen = leaseBreakBegun(calls.fileFd());
    });

    const platform::FileWriteResult result = replaceFileContents(libraryPath(), newImage, oldImage, calls);

    ASSERT_TRUE(breakSeen);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(result.detail.find("opened"), std::string::npos) << result.detail;
    ASSERT_TRUE(opener);
    const ChildProcess::Ending opened = opener->wait();
    EXPECT_TRUE(opened.exited && opened.code == 0) << "the other program did not read the old library";
    EXPECT_EQ(folder.read(library), oldImage);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
    struct sigaction after {};
    ASSERT_EQ(::sigaction(platform::WriteLease::breakSignal(), nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// A program that saves by renaming its own file over the library is not seen
// by the lease; its file must not be lost under the new copy.
TEST_F(ExclusiveAccess, KeepsAFileThatAnotherProgramRenamedOverItMeanwhile)
{
    folder.write(library, oldImage);
    const std::string theirs = madeUpBytes(40000, 3);
    FaultySystemCalls calls;
    calls.before(Step::FlushCopy, [&] {
        folder.write("theirs.tmp", theirs);
        std::rename(folder.at("theirs.tmp").c_str(), libraryPath().c_str());
    });

    const platform::FileWriteResult result = replaceFileContents(libraryPath(), newImage, oldImage, calls);

    EXPECT_EQ(result.status, Status::ChangedOnDisk);
    EXPECT_EQ(folder.read(library), theirs);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

} // namespace
