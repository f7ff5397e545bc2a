#include "DirectoryWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr std::size_t MinimalEntryBytes = 12;

// What the game's platform would say of an entry's kind: a dot file is
// hidden, every file that is not a folder carries the archive bit as freshly
// written files there do, and devices, pipes and sockets count as system
// files, so no search takes them for an ordinary file.
std::uint32_t kindAttributes(const std::string& name, bool folder, bool ordinary)
{
    std::uint32_t attributes = folder ? rules::Directory : rules::Archive;
    if (name.front() == '.')
        attributes |= rules::Hidden;
    if (!folder && !ordinary)
        attributes |= rules::System;
    return attributes;
}

// The whole record from what the system says of the file; a file its owner
// may not write is read-only.
void describe(rules::FindRecord& record, const struct stat& info)
{
    record.attributes = kindAttributes(record.name, S_ISDIR(info.st_mode), S_ISREG(info.st_mode));
    if (!(info.st_mode & S_IWUSR))
        record.attributes |= rules::ReadOnly;
    record.size = static_cast<std::uint64_t>(info.st_size);
    record.writeTime = info.st_mtim.tv_sec;
    record.detailed = true;
}

// Follows a link to what it names, and takes a broken link for itself.
bool examine(int folderFd, const char* name, struct stat& info)
{
    return ::fstatat(folderFd, name, &info, 0) == 0 || ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

rules::FindRecord recordFor(int folderFd, const dirent& entry)
{
    rules::FindRecord record;
    record.name = entry.d_name;
    // A link's kind is that of what it names, and some file systems do not
    // tell the kind with the name: only those entries are examined now.
    if (entry.d_type == DT_UNKNOWN || entry.d_type == DT_LNK) {
        struct stat info {};
        if (examine(folderFd, entry.d_name, info))
            describe(record, info);
        return record;
    }
    record.attributes = kindAttributes(record.name, entry.d_type == DT_DIR, entry.d_type == DT_REG);
    record.detailed = false;
    return record;
}

} // namespace

bool walkDirectory(const std::string& folder, const rules::EntryVisit& visit, const rules::EntryCountHint& hint)
{
    const auto closeDir = [](DIR* d) { ::closedir(d); };
    std::unique_ptr<DIR, decltype(closeDir)> dir(::opendir(folder.c_str()), closeDir);
    if (!dir)
        return false;
    // A folder's size bounds its number of entries on the usual file systems:
    // ext4 and XFS keep at least 12 bytes for each, tmpfs counts 20. Where a
    // file system counts otherwise, the guess only makes too much or too
    // little room.
    struct stat info {};
    if (hint && ::fstat(::dirfd(dir.get()), &info) == 0 && info.st_size > 0)
        hint(static_cast<std::size_t>(info.st_size) / MinimalEntryBytes);
    while (const dirent* entry = ::readdir(dir.get()))
        visit(recordFor(::dirfd(dir.get()), *entry));
    return true;
}

void readEntryDetails(const std::string& folder, rules::FindRecord& entry)
{
    struct stat info {};
    if (examine(AT_FDCWD, (folder + '/' + entry.name).c_str(), info))
        describe(entry, info);
    entry.detailed = true;
}

} // namespace platform
