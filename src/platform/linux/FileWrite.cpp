#include "FileWrite.h"

#include "ContentComparison.h"
#include "ExpectedBytes.h"
#include "FileDescriptor.h"
#include "LeftoverCopies.h"
#include "PermissionAdvice.h"
#include "ProcessTable.h"
#include "ReplaceFileContents.h"
#include "SoleUse.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using Status = FileWriteResult::Status;

FileWriteResult failed(std::string_view step, int error)
{
    return {Status::Failed, std::string(step) + ": " + std::system_category().message(error)};
}

// Why the file could not be opened for writing, and where the system's
// reason leaves the user without a next step, what to do.
FileWriteResult notOpened(SystemCalls& system, const std::string& name, int error)
{
    FileWriteResult result = failed("The file could not be opened for writing", error);
    switch (error) {
    case EACCES: {
        struct stat info {};
        const std::optional<uid_t> owner =
            system.statAt(AT_FDCWD, name.c_str(), &info, 0) == 0 ? std::optional<uid_t>(info.st_uid) : std::nullopt;
        result.detail += ". " + permissionAdvice(owner, ::geteuid());
        break;
    }
    case EROFS:
        result.detail += ". The disk it lies on is mounted read-only: mount it for writing, then save again.";
        break;
    default:
        break;
    }
    return result;
}

// What the file holds, as far as a Save is concerned.
enum class OnDisk { Accepted, Other, Unreadable };

// Whether the file holds exactly `expected` or exactly `alsoAccepted`, read
// in pieces so that checking a large library costs no copy of it. Reads
// through the descriptor that holds the lease, as opening the file once more
// would break it, and always to the end: a file that grew meanwhile does not
// pass for the same, and a failing read is told as such.
OnDisk compareToEnd(SystemCalls& system, int fd, const rules::ExpectedBytes& expected, std::string_view alsoAccepted)
{
    rules::ContentComparison asExpected(expected);
    rules::ContentComparison asAlsoAccepted(rules::ExpectedBytes{alsoAccepted, 0, {}});
    std::vector<char> piece(64 * 1024);
    for (;;) {
        const ssize_t got = system.read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return OnDisk::Unreadable;
        if (got == 0)
            break;
        const std::string_view read(piece.data(), static_cast<std::size_t>(got));
        asExpected.compare(read);
        asAlsoAccepted.compare(read);
    }
    return asExpected.matched() || asAlsoAccepted.matched() ? OnDisk::Accepted : OnDisk::Other;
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
std::string expectedBytes(const rules::ExpectedBytes& expected, const rules::ByteRange& change)
{
    std::string old;
    for (std::size_t at = change.first; at < change.end; ++at)
        old.push_back(expected.at(at));
    return old;
}

// `touched` tells whether the file may have been changed when the result is
// not Ok.
FileWriteResult writeInPlace(const std::string& name, std::string_view bytes, const ExpectedContent& expectedOnDisk,
                             SystemCalls& system, ProcessTable& processes, bool& touched)
{
    const rules::ExpectedBytes expected{expectedOnDisk.content, expectedOnDisk.changedAt, expectedOnDisk.changedBytes};
    const rules::ByteRange change = rules::differingRange(expected, bytes);
    if (expected.size() != bytes.size() || !rules::insideOneSector(change))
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
        return notOpened(system, name, errno);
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
    const OnDisk onDisk = compareToEnd(system, file.get(), expected, bytes);
    if (onDisk == OnDisk::Unreadable)
        return failed("The file could not be read", errno);
    if (onDisk == OnDisk::Other)
        return {Status::ChangedOnDisk, "The file has changed on disk since it was read."};
    // The game starting now: it gets the file as it was. One that opens the
    // file from here on waits for the lease to go, and then finds it whole.
    if (use.lost())
        return {Status::Failed, "Another program opened the file while it was being checked."};

    const std::string_view changed = bytes.substr(change.first, change.end - change.first);
    touched = true;
    if (const int error = writeAll(system, file.get(), changed, change.first); error != 0) {
        // A write that stopped partway would leave neither file; the bytes
        // that were there go back.
        if (writeAll(system, file.get(), expectedBytes(expected, change), change.first) != 0)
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
