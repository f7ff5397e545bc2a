#include "SearchWalk.h"

#include <algorithm>
#include <dirent.h>
#include <iterator>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

// File systems whose folders lie on another machine: NFS, SMB, SMB2, CIFS,
// Coda, AFS, NCP, Ceph, 9P.
bool networkFileSystem(const struct statfs& info)
{
    constexpr unsigned long network[] = {0x6969,     0x517B, 0xFE534D42, 0xFF534D42, 0x73757245,
                                         0x5346414F, 0x564C, 0x00C36400, 0x01021997};
    return std::find(std::begin(network), std::end(network), static_cast<unsigned long>(info.f_type))
           != std::end(network);
}

// The kernel's word on the block device (or the disk a partition lies on)
// that holds the folder: a memory stick or a card says it is removable.
bool removableDevice(dev_t device)
{
    const std::string block = "/sys/dev/block/" + std::to_string(major(device)) + ':' + std::to_string(minor(device));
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
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::optional<FolderIdentity> folderIdentity(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool searchableDrive(const std::string& folder)
{
    struct statfs fileSystem {};
    struct stat info {};
    if (::statfs(folder.c_str(), &fileSystem) != 0 || ::stat(folder.c_str(), &info) != 0)
        return false;
    return !networkFileSystem(fileSystem) && !removableDevice(info.st_dev);
}

} // namespace platform
