#include "FileWrite.h"

#include "FileDescriptor.h"
#include "ReplaceFileContents.h"
#include "TemporaryFile.h"
#include "WriteLease.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {
namespace {

using Status = FileWriteResult::Status;

struct Location {
    std::string folder;
    std::string name;
};

// Where the file itself lies, every symbolic link on the way followed: the
// copy has to be made and renamed in that folder for a link to stay a link.
std::optional<Location> locate(const std::string& name)
{
    const std::unique_ptr<char, decltype(&::free)> path(::realpath(name.c_str(), nullptr), &::free);
    if (!path)
        return std::nullopt;
    const std::string full(path.get());
    const std::size_t slash = full.rfind('/');
    return Location{slash == 0 ? std::string("/") : full.substr(0, slash), full.substr(slash + 1)};
}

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

// 0 once every byte is written, else the reason. A write may take fewer bytes
// than offered (a signal, a nearly full disk); the rest is offered again, and
// a disk that is full then says so.
int writeAll(SystemCalls& system, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = system.write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        // Taking nothing without a reason would have the loop spin forever.
        if (put == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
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
    const std::optional<Location> location = locate(name);
    if (!location)
        return failed("The file could not be found", errno);
    const char* const fileName = location->name.c_str();
    const FileDescriptor folder(system.openAt(AT_FDCWD, location->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!folder.isOpen())
        return failed("Its folder could not be opened", errno);
    const FileDescriptor file(system.openAt(folder.get(), fileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!file.isOpen())
        return failed("The file could not be opened", errno);
    struct stat old {};
    if (system.statAt(file.get(), "", &old, AT_EMPTY_PATH) != 0)
        return failed("The file could not be examined", errno);
    if (!S_ISREG(old.st_mode))
        return {Status::Failed, "It is not an ordinary file."};
    // Renaming over the file asks only for a writable folder; a file that may
    // not be written is still refused, as it would be if written in place.
    if (system.accessAt(folder.get(), fileName, W_OK, AT_EACCESS) != 0)
        return failed("The file may not be written", errno);

    const WriteLease lease(system, file.get());
    if (lease.state() == WriteLease::State::Refused) {
        if (lease.error() == EAGAIN)
            return {Status::Failed, "The file is in use by another program."};
        return failed("The file could not be reserved for this program", lease.error());
    }
    const OnDisk onDisk = compareToEnd(system, file.get(), expectedOnDisk, bytes);
    if (onDisk == OnDisk::Unreadable)
        return failed("The file could not be read", errno);
    if (onDisk == OnDisk::Other)
        return {Status::ChangedOnDisk, "The file has changed on disk since it was read."};

    TemporaryFile copy(system, folder.get(), location->name);
    if (!copy.isOpen())
        return failed("A new copy could not be made in its folder", copy.error());
    if (const int error = writeAll(system, copy.fd(), bytes); error != 0)
        return failed("The new copy could not be written", error);
    // Owner and group before the mode: changing them clears the set-user and
    // set-group bits, which the mode then puts back. Only root may give a file
    // away; anyone else keeps a copy of their own, as with any file written anew.
    system.fchown(copy.fd(), old.st_uid, old.st_gid);
    if (system.fchmod(copy.fd(), old.st_mode & 07777) != 0)
        return failed("The new copy could not be given the file's permissions", errno);
    if (system.fsync(copy.fd()) != 0)
        return failed("The new copy could not be flushed to disk", errno);
    if (lease.broken())
        return {Status::Failed, "Another program opened the file while it was being written."};
    // A program that renames a file of its own over this one goes unseen by
    // the lease; its file would be lost under ours.
    struct stat current {};
    if (system.statAt(folder.get(), fileName, &current, AT_SYMLINK_NOFOLLOW) != 0)
        return failed("The file could not be examined", errno);
    if (current.st_dev != old.st_dev || current.st_ino != old.st_ino)
        return {Status::ChangedOnDisk, "Another program replaced the file while it was being written."};
    if (!copy.renameOver(location->name))
        return failed("The new copy could not be put in its place", copy.error());
    // Every program sees the new content now, but the rename may not outlast
    // a power cut. The user is told; a second save finds the new bytes and
    // writes them again.
    if (system.fsync(folder.get()) != 0)
        return failed("The new content is in place, but its folder could not be flushed to disk", errno);
    return {};
}

} // namespace platform
