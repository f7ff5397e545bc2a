/*
 * Lists folders, reads links and tells folders apart for a search, and judges which drives it may
 * enter. Listing reports one level to the visitor and does not descend. The drive judgement rests
 * on this process's mount table, which is given removableDevice and searchLinkTarget to ask about
 * devices and links.
 */
#include "SearchWalk.h"

#include "MountTable.h"

#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The kernel's word on the block device (or the disk a partition lies on)
// that holds the folder: a memory stick or a card says it is removable.
bool removableDevice(unsigned major, unsigned minor)
{
    const std::string block = "/sys/dev/block/" + std::to_string(major) + ':' + std::to_string(minor);
    // A partition's folder in sysfs has no such file, but the disk's folder above it has. The
    // major:minor entry is a link, so the kernel takes ".." from the folder it leads to.
    for (const char* removable : {"/removable", "/../removable"}) {
        char flag = '0';
        const int fd = ::open((block + removable).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const bool read = ::read(fd, &flag, 1) == 1;
        ::close(fd);
        if (read)
            return flag == '1';
    }
    return false;
}

} // namespace

bool listSearchFolder(const std::string& folder, const std::function<void(const SearchEntry&)>& visit)
{
    const auto closeDir = [](DIR* d) { ::closedir(d); };
    std::unique_ptr<DIR, decltype(closeDir)> dir(::opendir(folder.c_str()), closeDir);
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        SearchEntry found{std::string(name), entry->d_type == DT_DIR, entry->d_type == DT_LNK};
        // Some file systems do not tell the kind with the name; a link's kind
        // is that of what it names.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
                found.link = S_ISLNK(info.st_mode);
            // Flags of 0 follow the link, so a link to a folder counts as both link and folder; a
            // dangling one fails here and is no folder.
            found.folder = ::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        visit(found);
    }
    return true;
}

std::optional<std::string> searchLinkTarget(const std::string& path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        // readlink cuts a long target without saying so, so a full buffer may hold only part of
        // it: 256 bytes back from 256 means another try with 512.
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::optional<FolderIdentity> folderIdentity(const std::string& folder)
{
    // stat follows links, so a folder and a link to it get the same identity.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

DriveJudgement searchableDrives()
{
    std::ifstream file("/proc/self/mountinfo");
    const std::string mountInfo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Built once, here; copies of the returned function share this one table.
    const auto table = std::make_shared<const MountTable>(mountInfo, removableDevice, searchLinkTarget);
    return [table](const std::string& folder, DriveUse use) { return table->searchable(folder, use); };
}

} // namespace platform
