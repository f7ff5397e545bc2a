#pragma once

#include <string>

// A small btrfs disk image mounted on a folder for as long as the object
// lives, with a subvolume on it, the way Fedora and openSUSE keep /home:
// each subvolume numbers its files afresh and stat() gives it a device of
// its own. The image lies beside the folder. Mounting needs root.
class BtrfsMount {
public:
    explicit BtrfsMount(std::string where);
    ~BtrfsMount();
    BtrfsMount(const BtrfsMount&) = delete;
    BtrfsMount& operator=(const BtrfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Why there is no mount, for the test's reason to skip.
    const std::string& failure() const { return m_failure; }
    // The subvolume's folder.
    std::string subvolume() const { return m_where + "/home"; }

private:
    bool mount();

    std::string m_where;
    std::string m_image;
    bool m_mounted = false;
    std::string m_failure;
};
