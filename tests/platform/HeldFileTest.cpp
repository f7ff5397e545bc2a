#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "FileHolder.h"
#include "HoldThrough.h"
#include "LibraryFolderTest.h"
#include "SaveSteps.h"
#include "Unprivileged.h"
#include "WriteLease.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using save::replaceFileContents;

class ExclusiveAccess : public LibraryFolderTest {};

// How the kernel answers for a write lease: it grants it where no other
// process has the file, or refuses it on a file system without leases
// (EINVAL) or for a file of another owner (EACCES). Without it the holders
// are found through the processes themselves.
struct LeaseCase {
    const char* name;
    int refusal; // 0: the real answer
};

struct HoldCase {
    const char* name;
    FileHolder::Hold how;
    LeaseCase lease;
};

class HeldByAnotherProcess : public LibraryFolderTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldByAnotherProcess, FailsNamingTheHolderAndChangesNothingUntilLetGo)
{
    const HoldCase& c = GetParam();
    folder.write(library, oldImage);
    FileHolder holder(libraryPath(), c.how);
    ASSERT_TRUE(holder.holding());
    FaultySystemCalls calls;
    if (c.lease.refusal != 0)
        calls.failAt(Step::TakeLease, c.lease.refusal, FaultySystemCalls::everyTime);

    const save::FileWriteResult held = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    EXPECT_EQ(held.status, Status::Failed);
    EXPECT_NE(held.detail.find("in use"), std::string::npos) << held.detail;
    EXPECT_NE(held.detail.find("(process " + std::to_string(holder.pid()) + ")"), std::string::npos) << held.detail;
    EXPECT_EQ(folder.read(library), oldImage);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});

    holder.release();
    const save::FileWriteResult free = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    EXPECT_EQ(free.status, Status::Ok) << free.detail;
    EXPECT_EQ(folder.read(library), newImage);
}

std::vector<HoldCase> holdCases()
{
    const std::pair<const char*, FileHolder::Hold> holds[] = {{"OpenForReading", FileHolder::Hold::Reading},
                                                              {"OpenForWriting", FileHolder::Hold::Writing},
                                                              {"MappedOnly", FileHolder::Hold::Mapped}};
    const LeaseCase leases[] = {{"LeaseGiven", 0}, {"NoLeasesOnTheFileSystem", EINVAL}, {"NotTheOwner", EACCES}};
    std::vector<HoldCase> cases;
    for (const auto& [holdName, how] : holds) {
        for (const LeaseCase& lease : leases)
            cases.push_back({holdName, how, lease});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldByAnotherProcess, ::testing::ValuesIn(holdCases()),
                         [](const auto& info) { return std::string(info.param.name) + "_" + info.param.lease.name; });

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
        const std::optional<save::FileWriteResult> held = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->status, Status::Failed);
        EXPECT_EQ(folder.read(library), oldImage);
    }
    const std::optional<save::FileWriteResult> free = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);

    ASSERT_TRUE(free);
    EXPECT_EQ(free->status, Status::Ok) << free->detail;
    EXPECT_EQ(folder.read(library), newImage);
}

// A file of root's that everyone may write: the kernel leases it to root
// alone, and the user's own game holding it is found all the same.
TEST_F(ExclusiveAccess, TellsAnOrdinaryUserWhoDoesNotOwnTheFileThatTheirGameHoldsIt)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to someone else";
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    folder.write(library, oldImage, 0666);
    {
        FileHolder game(libraryPath(), FileHolder::Hold::Mapped, FileHolder::As::OrdinaryUser);
        ASSERT_TRUE(game.holding());
        const std::optional<save::FileWriteResult> held = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->status, Status::Failed);
        EXPECT_NE(held->detail.find("(process " + std::to_string(game.pid()) + ")"), std::string::npos) << held->detail;
        EXPECT_EQ(folder.read(library), oldImage);
    }
    const std::optional<save::FileWriteResult> free = replaceAsOrdinaryUser(libraryPath(), newImage, oldImage);

    ASSERT_TRUE(free);
    EXPECT_EQ(free->status, Status::Ok) << free->detail;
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

// The game starting while the file is checked: the kernel signals the lease
// holder, which must survive that, give up, and let the game open the old
// library.
TEST_F(ExclusiveAccess, GivesUpWhenAnotherProgramOpensTheFileMeanwhile)
{
    folder.write(library, oldImage);
    struct sigaction before {};
    ASSERT_EQ(::sigaction(platform::WriteLease::breakSignal(), nullptr, &before), 0);
    std::unique_ptr<ChildProcess> opener;
    bool breakSeen = false;
    FaultySystemCalls calls;
    calls.before(Step::CheckLease, [&] {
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

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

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
// by the lease; the save must not be taken for done, and their file stays.
TEST_F(ExclusiveAccess, KeepsAFileThatAnotherProgramRenamedOverItMeanwhile)
{
    folder.write(library, oldImage);
    const std::string theirs = madeUpBytes(40000, 3);
    FaultySystemCalls calls;
    calls.before(Step::Flush, [&] {
        folder.write("theirs.tmp", theirs);
        std::rename(folder.at("theirs.tmp").c_str(), libraryPath().c_str());
    });

    const save::FileWriteResult result = replaceFileContents(rules::englishWords(), libraryPath(), newImage, oldImage, platform::holdingThrough(calls));

    EXPECT_EQ(result.status, Status::ChangedOnDisk);
    // The new bytes went into the file that the name no longer leads to.
    EXPECT_FALSE(result.unchanged);
    EXPECT_EQ(folder.read(library), theirs);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{library});
}

} // namespace
