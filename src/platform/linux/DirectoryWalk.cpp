#include "DirectoryWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace platform {
namespace {

// What the game's platform would say of the entry: a dot file is hidden, a
// file its owner may not write is read-only, every file that is not a folder
// carries the archive bit as freshly written files there do, and devices,
// pipes and sockets count as system files, so no search takes them for an
// ordinary file.
rules::FindRecord recordFor(int folderFd, const char* name)
{
    rules::FindRecord record;
    record.name = name;
    struct stat info {};
    if (::fstatat(folderFd, name, &info, 0) != 0 && ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return record;
    if (S_ISDIR(info.st_mode))
        record.attributes |= rules::Directory;
    else
        record.attributes |= rules::Archive;
    if (!(info.st_mode & S_IWUSR))
        record.attributes |= rules::ReadOnly;
    if (record.name.front() == '.')
        record.attributes |= rules::Hidden;
    if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode))
        record.attributes |= rules::System;
    record.size = static_cast<std::uint64_t>(info.st_size);
    record.writeTime = info.st_mtim.tv_sec;
    return record;
}

} // namespace

bool walkDirectory(const std::string& folder, const std::function<void(const rules::FindRecord&)>& visit)
{
    const auto closeDir = [](DIR* d) { ::closedir(d); };
    std::unique_ptr<DIR, decltype(closeDir)> dir(::opendir(folder.c_str()), closeDir);
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get()))
        visit(recordFor(::dirfd(dir.get()), entry->d_name));
    return true;
}

} // namespace platform
