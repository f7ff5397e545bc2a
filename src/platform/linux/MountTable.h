#pragma once

#include "SearchWalk.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The mounts as /proc/self/mountinfo lists them when the table is made, and
// the drive a folder lies on judged from its path alone: no call reaches a
// mounted file system, which on another machine, or when the drive is gone,
// may never answer. Links along the path are followed where they lie on a
// drive that answers for certain, each folder's once.
class MountTable {
public:
    // Whether the block device of that number is removable.
    using RemovableDevice = std::function<bool(unsigned major, unsigned minor)>;
    // What a symbolic link names; nothing when the path is no link.
    using ReadLink = std::function<std::optional<std::string>(const std::string& path)>;

    MountTable(std::string_view mountInfo, const RemovableDevice& removable, ReadLink readLink);

    bool searchable(const std::string& folder, DriveUse use) const;

private:
    struct Mount {
        std::string point;
        bool network = false;
        bool removable = false;
    };

    const Mount* mountOf(std::string_view path) const;
    // The folder's path with no link in it; nothing when it is relative, or
    // a link on the way lies on a network drive or goes round in a loop.
    std::optional<std::string> withoutLinks(const std::string& folder) const;
    // The names of `rest` followed from the path `done`, which has no link.
    std::optional<std::string> followed(std::string done, std::string_view rest) const;

    std::vector<Mount> m_mounts;
    ReadLink m_readLink;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, std::optional<std::string>> m_resolved;
};

} // namespace platform
