#include "FileWrite.h"

#include "FileDescriptor.h"
#include "LeftoverCopies.h"
#include "ProcessTable.h"
#include "ReplaceFileContents.h"
#include "SoleUse.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {
namespace {

using Status = FileWriteResult::Status;

FileWriteResult failed(std::string_view step, int error)
{
    return {Status::Failed, std::string(step) + ": " + std::system_category().message(error)};
}

// What the file holds, as far as a Save is concerned.
enum class OnDisk { Accepted, Other, Unreadable };

// Whether `expected` holds `read` at offset `at`.
bool holdsAt(const ExpectedContent& expected, std::size_t at, std::string_view read)
{
    const std::string_view content = expected.content;
    if (at > content.size() || content.size() - at < read.size())
        return false;
    const std::size_t end = at + read.size();
    const std::size_t from = std::clamp(expected.changedAt, at, end);
    const std::size_t to = std::clamp(expected.changedAt + expected.changedBytes.size(), from, end);
    const std::string_view changed =
        from < to ? expected.changedBytes.substr(from - expected.changedAt, to - from) : std::string_view();
    return content.substr(at, from - at) == read.substr(0, from - at) && changed == read.substr(from - at, to - from)
           && content.substr(to, end - to) == read.substr(to - at);
}

// Whether the file holds exactly `expected` or exactly `alsoAccepted`, read
// in pieces so that checking a large library costs no copy of it. Reads
// through the descriptor that holds the lease, as opening the file once more
// would break it, and always to the end: a file that grew meanwhile does not
// pass for the same, and a failing read is told as such.
OnDisk compareToEnd(SystemCalls& system, int fd, const ExpectedContent& expected, std::string_view alsoAccepted)
{
    std::vector<char> piece(64 * 1024);
    bool asExpected = true;
    bool asAlsoAccepted = true;
    std::size_t done = 0;
    const auto holds = [&](const ExpectedContent& whole, std::string_view read) { return holdsAt(whole, done, read); };
    for (;;) {
        const ssize_t got = system.read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return OnDisk::Unreadable;
        if (got == 0)
            break;
        const std::string_view read(piece.data(), static_cast<std::size_t>(got));
        asExpected = asExpected && holds(expected, read);
        asAlsoAccepted = asAlsoAccepted && holds(alsoAccepted, read);
        done += read.size();
    }
    const bool accepted =
        (asExpected && done == expected.content.size()) || (asAlsoAccepted && done == alsoAccepted.size());
    return accepted ? OnDisk::Accepted : OnDisk::Other;
}

// The bytes in which `bytes` differs from `expected`: where they begin, and
// the new bytes there.
struct Change {
    std::size_t at = 0;
    std::string_view bytes;
};

// The smallest range outside of which `bytes` and `expected` agree; nothing
// when their lengths differ.
std::optional<Change> changeBetween(const ExpectedContent& expected, std::string_view bytes)
{
    const std::string_view content = expected.content;
    if (content.size() != bytes.size())
        return std::nullopt;
    const std::size_t changedAt = std::min(expected.changedAt, content.size());
    const std::size_t changedEnd = std::min(changedAt + expected.changedBytes.size(), content.size());
    // The expected byte at `i`, from the changed range where it lies there.
    const auto expectedAt = [&](std::size_t i) {
        return i >= changedAt && i < changedEnd ? expected.changedBytes[i - changedAt] : content[i];
    };
    // Outside the changed range the two are compared as runs of bytes, which
    // keeps a large library quick to go through.
    const auto firstDifference = [&](std::size_t from, std::size_t to) {
        const auto start = content.begin() + static_cast<std::ptrdiff_t>(from);
        const auto stop = content.begin() + static_cast<std::ptrdiff_t>(to);
        const auto differs = std::mismatch(start, stop, bytes.begin() + static_cast<std::ptrdiff_t>(from)).first;
        return static_cast<std::size_t>(differs - content.begin());
    };
    // Just after the last difference in [from, to), or `from` when none.
    const auto lastDifferenceEnd = [&](std::size_t from, std::size_t to) {
        const std::size_t size = content.size();
        const auto start = content.rbegin() + static_cast<std::ptrdiff_t>(size - to);
        const auto stop = content.rbegin() + static_cast<std::ptrdiff_t>(size - from);
        const auto differs = std::mismatch(start, stop, bytes.rbegin() + static_cast<std::ptrdiff_t>(size - to)).first;
        return size - static_cast<std::size_t>(differs - content.rbegin());
    };
    std::size_t first = firstDifference(0, changedAt);
    if (first == changedAt) {
        while (first < changedEnd && expectedAt(first) == bytes[first])
            ++first;
        if (first == changedEnd)
            first = firstDifference(changedEnd, content.size());
    }
    if (first == content.size())
        return Change{content.size(), {}};
    std::size_t end = lastDifferenceEnd(changedEnd, content.size());
    if (end == changedEnd) {
        while (end > changedAt && expectedAt(end - 1) == bytes[end - 1])
            --end;
        if (end == changedAt)
            end = lastDifferenceEnd(0, changedAt);
    }
    return Change{first, bytes.substr(first, end - first)};
}

// A disk writes a sector of 512 bytes, or a larger one aligned alike,
// entirely or not at all, and file systems keep a file's data in blocks that
// begin at sector edges: a change inside one 512-byte block of the file
// reaches the disk in one piece. (Not so where the file system packs the
// data otherwise, as NTFS does for a file it compresses; copy-on-write file
// systems write the block anew in one step.)
constexpr std::size_t sectorSize = 512;

bool insideOneSector(const Change& change)
{
    return change.bytes.empty() || change.at / sectorSize == (change.at + change.bytes.size() - 1) / sectorSize;
}

// 0 once every byte of `bytes` is written at `at`, else the reason. A write
// may take fewer bytes than offered (a signal, a nearly full disk); the rest
// is offered again, and a disk that is full then says so.
int writeAll(SystemCalls& system, int fd, std::string_view bytes, std::size_t at)
{
    while (!bytes.empty()) {
        const ssize_t put = system.pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        // Taking nothing without a reason would have the loop spin forever.
        if (put == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        at += static_cast<std::size_t>(put);
    }
    return 0;
}

// The bytes `expected` holds in the range of `change`.
std::string expectedBytes(const ExpectedContent& expected, const Change& change)
{
    std::string old(expected.content.substr(change.at, change.bytes.size()));
    for (std::size_t i = 0; i < expected.changedBytes.size(); ++i) {
        const std::size_t at = expected.changedAt + i;
        if (at >= change.at && at < change.at + old.size())
            old[at - change.at] = expected.changedBytes[i];
    }
    return old;
}

// `touched` tells whether the file may have been changed when the result is
// not Ok.
FileWriteResult writeInPlace(const std::string& name, std::string_view bytes, const ExpectedContent& expectedOnDisk,
                             SystemCalls& system, ProcessTable& processes, bool& touched)
{
    const std::optional<Change> change = changeBetween(expectedOnDisk, bytes);
    if (!change || !insideOneSector(*change))
        return {Status::Failed, "Only a change inside one 512-byte block of the file, its length kept, can be "
                                "written so that a crash leaves the old or the new file; this one is larger."};
    // Written where it lies, through the descriptor that is checked: owner,
    // permissions, hard links and whatever else the file system keeps of it
    // stay, and no free space is needed. Not blocking: a file that another
    // program holds a lease on is in use, and the open would wait for it.
    const FileDescriptor file(system.openAt(AT_FDCWD, name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC, 0));
    if (!file.isOpen() && errno == EWOULDBLOCK)
        return {Status::Failed, inUseDetail({})};
    if (!file.isOpen())
        return failed("The file could not be opened for writing", errno);
    struct stat old {};
    if (system.statAt(file.get(), "", &old, AT_EMPTY_PATH) != 0)
        return failed("The file could not be examined", errno);
    if (!S_ISREG(old.st_mode))
        return {Status::Failed, "It is not an ordinary file."};

    const SoleUse use(system, processes, file.get(), {old.st_dev, old.st_ino});
    if (use.state() == SoleUse::State::Unknown)
        return failed("The file could not be reserved for this program", use.error());
    if (use.state() == SoleUse::State::InUse)
        return {Status::Failed, inUseDetail(use.holders())};
    const OnDisk onDisk = compareToEnd(system, file.get(), expectedOnDisk, bytes);
    if (onDisk == OnDisk::Unreadable)
        return failed("The file could not be read", errno);
    if (onDisk == OnDisk::Other)
        return {Status::ChangedOnDisk, "The file has changed on disk since it was read."};
    // The game starting now: it gets the file as it was. One that opens the
    // file from here on waits for the lease to go, and then finds it whole.
    if (use.lost())
        return {Status::Failed, "Another program opened the file while it was being checked."};

    touched = true;
    if (const int error = writeAll(system, file.get(), change->bytes, change->at); error != 0) {
        // A write that stopped partway would leave neither file; the bytes
        // that were there go back.
        if (writeAll(system, file.get(), expectedBytes(expectedOnDisk, *change), change->at) != 0)
            return failed("The new bytes could not be written, nor the old ones put back; the file may be "
                          "damaged. Start the program again to see what it holds now",
                          error);
        touched = false;
        return failed("The new bytes could not be written", error);
    }
    if (system.fdatasync(file.get()) != 0)
        return failed("The new bytes could not be flushed to disk, so the file may hold the old or the new "
                      "content",
                      errno);
    // Writing takes the set-user and set-group bits off a file for anyone
    // but root; they are put back.
    struct stat written {};
    if (system.statAt(file.get(), "", &written, AT_EMPTY_PATH) != 0)
        return failed("The file could not be examined", errno);
    if (written.st_mode != old.st_mode && system.fchmod(file.get(), old.st_mode & 07777) != 0)
        return failed("The new content is in place, but the file's permissions could not be put back", errno);
    // A program that renamed a file of its own over this one is not seen by
    // the lease: the bytes went into a file that the name no longer leads to.
    struct stat current {};
    if (system.statAt(AT_FDCWD, name.c_str(), &current, 0) != 0)
        return failed("The file could not be found after writing it", errno);
    if (current.st_dev != old.st_dev || current.st_ino != old.st_ino)
        return {Status::ChangedOnDisk, "Another program replaced the file while it was being written."};
    return {};
}

} // namespace

FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk)
{
    SystemCalls system;
    return replaceFileContents(name, bytes, expectedOnDisk, system);
}

FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk, SystemCalls& system)
{
    ProcessTable processes;
    bool touched = false;
    FileWriteResult result = writeInPlace(name, bytes, expectedOnDisk, system, processes, touched);
    if (result.status != Status::Ok)
        result.unchanged = !touched;
    // Only after a save that did what it should: the copies are no part of
    // it, and a folder this user may not change must not stand in its way.
    if (result.status == Status::Ok)
        removeLeftoverCopies(system, processes, name);
    return result;
}

} // namespace platform
