#pragma once

#include <memory>
#include <string>

class ChildProcess;

// A small disk image of a file system that Linux reaches through FUSE,
// made and mounted by root on a folder for as long as the object lives, the
// way a desktop or an fstab line mounts a player's drive: every file root's,
// its permissions fixed by the mount. The image lies beside the folder.
class FuseMount {
public:
    enum class Kind { Exfat, Ntfs };

    FuseMount(std::string where, Kind kind);
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Why there is no mount, for the test's reason to skip.
    const std::string& failure() const { return m_failure; }

private:
    bool mount(Kind kind);

    std::string m_where;
    std::string m_image;
    std::string m_loopDevice;
    std::unique_ptr<ChildProcess> m_server;
    bool m_mounted = false;
    std::string m_failure;
};
