#include "MountTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace platform {
namespace {

// File systems whose folders lie on another machine. FUSE's own type,
// fuseblk among them, is a local disk (ntfs-3g, exFAT), where many players
// keep their games.
constexpr std::array<std::string_view, 18> NetworkTypes{
    "nfs",        "nfs4",           "cifs",         "smb3",           "smbfs",         "afs",
    "ceph",       "glusterfs",      "9p",           "coda",           "ncpfs",         "fuse.sshfs",
    "fuse.rclone", "fuse.s3fs",     "fuse.gvfsd-fuse", "fuse.curlftpfs", "fuse.glusterfs", "fuse.ceph-fuse"};

// A mount point as mountinfo writes it: a space, tab, newline or backslash
// in octal.
std::string unescaped(std::string_view field)
{
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2])
            && octal(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool within(std::string_view path, std::string_view point)
{
    if (point == "/")
        return !path.empty() && path.front() == '/';
    return path.starts_with(point) && (path.size() == point.size() || path[point.size()] == '/');
}

// Links followed on one path before it is taken for a loop, as the kernel
// gives up.
constexpr int LinkLimit = 40;

} // namespace

MountTable::MountTable(std::string_view mountInfo, const RemovableDevice& removable, ReadLink readLink)
    : m_readLink(std::move(readLink))
{
    std::istringstream lines{std::string(mountInfo)};
    std::string line;
    while (std::getline(lines, line)) {
        // id parent major:minor root point options [optional...] - type source options
        std::istringstream fields(line);
        std::string id, parent, device, root, point, options, field;
        if (!(fields >> id >> parent >> device >> root >> point >> options))
            continue;
        while (fields >> field && field != "-") {
        }
        std::string type;
        if (field != "-" || !(fields >> type))
            continue;
        unsigned major = 0;
        unsigned minor = 0;
        if (std::sscanf(device.c_str(), "%u:%u", &major, &minor) != 2)
            continue;
        Mount mount{unescaped(point), false, false};
        mount.network = std::find(NetworkTypes.begin(), NetworkTypes.end(), type) != NetworkTypes.end();
        mount.removable = major != 0 && removable(major, minor);
        m_mounts.push_back(std::move(mount));
    }
    // In a chroot the kernel leaves out the mount that holds the new root, as
    // its mount point lies outside it: what no listed mount covers lies on
    // that file system, the one the program itself was started from. A table
    // that could not be read at all still covers nothing.
    const bool rootListed =
        std::any_of(m_mounts.begin(), m_mounts.end(), [](const Mount& mount) { return mount.point == "/"; });
    if (!m_mounts.empty() && !rootListed)
        m_mounts.insert(m_mounts.begin(), Mount{"/", false, false});
}

const MountTable::Mount* MountTable::mountOf(std::string_view path) const
{
    // The deepest mount point above the path; of mounts on one point, the
    // last, which hides the others.
    const Mount* found = nullptr;
    for (const Mount& mount : m_mounts)
        if (within(path, mount.point) && (!found || mount.point.size() >= found->point.size()))
            found = &mount;
    return found;
}

std::optional<std::string> MountTable::withoutLinks(const std::string& folder) const
{
    if (folder.empty() || folder.front() != '/')
        return std::nullopt;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto known = m_resolved.find(folder); known != m_resolved.end())
            return known->second;
    }
    // The folder's parent is resolved once for all its folders, which a
    // walk judges one after another.
    const std::size_t slash = folder.rfind('/');
    std::optional<std::string> resolved;
    if (slash == 0) {
        resolved = followed("", folder.substr(1));
    } else if (const std::optional<std::string> parent = withoutLinks(folder.substr(0, slash))) {
        resolved = followed(*parent == "/" ? std::string() : *parent, folder.substr(slash + 1));
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_resolved.emplace(folder, resolved);
    return resolved;
}

std::optional<std::string> MountTable::followed(std::string done, std::string_view rest) const
{
    std::vector<std::string> left; // the names still to follow, the next last
    const auto push = [&left](std::string_view path) {
        std::vector<std::string> names;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            names.emplace_back(path.substr(start, end - start));
            start = end + 1;
        }
        left.insert(left.end(), names.rbegin(), names.rend());
    };
    push(rest);
    int links = 0;
    while (!left.empty()) {
        const std::string name = std::move(left.back());
        left.pop_back();
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            done.erase(std::min(done.size(), done.rfind('/')));
            continue;
        }
        const std::string path = done + '/' + name;
        // A link is read only on a drive that answers for certain.
        const Mount* mount = mountOf(path);
        if (!mount || mount->network)
            return std::nullopt;
        if (const std::optional<std::string> target = m_readLink(path)) {
            if (++links > LinkLimit || target->empty())
                return std::nullopt;
            if (target->front() == '/')
                done.clear();
            push(*target);
            continue;
        }
        done = path;
    }
    return done.empty() ? "/" : done;
}

bool MountTable::searchable(const std::string& folder, DriveUse use) const
{
    const std::optional<std::string> path = withoutLinks(folder);
    const Mount* mount = path ? mountOf(*path) : nullptr;
    return mount && !mount->network && (!mount->removable || use == DriveUse::StoreLibrary);
}

} // namespace platform
