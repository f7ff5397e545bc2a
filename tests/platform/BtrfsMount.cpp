/*
 * Makes a sparse image, formats it, mounts it through a loop device and creates one subvolume on
 * it, all from the constructor. A step that fails leaves its reason in m_failure and ends the
 * attempt, so a test asks mounted() before it uses subvolume(). The destructor unmounts only what
 * was mounted and removes the image either way.
 */
#include "BtrfsMount.h"

#include "Commands.h"

#include <cerrno>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool kernelHasBtrfs()
{
    std::ifstream known("/proc/filesystems");
    std::string line;
    while (std::getline(known, line)) {
        // The name ends its line, after a tab, so only the tail is compared; the size check keeps
        // size() - 5 from wrapping.
        if (line.size() >= 5 && line.compare(line.size() - 5, 5, "btrfs") == 0)
            return true;
    }
    return false;
}

} // namespace

BtrfsMount::BtrfsMount(std::string where) : m_where(std::move(where)), m_image(m_where + ".img")
{
    m_mounted = mount();
}

bool BtrfsMount::mount()
{
    if (::geteuid() != 0) {
        m_failure = "mounting a btrfs image needs root";
        return false;
    }
    for (const char* tool : {"mkfs.btrfs", "btrfs", "mount", "losetup"}) {
        if (!onPath(tool)) {
            m_failure = std::string(tool) + " is not installed (scripts/install-deps.sh --tests installs it)";
            return false;
        }
    }
    // The smallest image mkfs.btrfs takes with its usual settings, sparse.
    if (!runCommand({"truncate", "-s", "256M", m_image}) || !runCommand({"mkfs.btrfs", "-q", m_image})) {
        m_failure = "no btrfs image could be made";
        return false;
    }
    if (::mkdir(m_where.c_str(), 0755) != 0 && errno != EEXIST) {
        m_failure = "no folder to mount the image on";
        return false;
    }
    if (!runCommand({"mount", "-o", "loop", m_image, m_where})) {
        // The kernel loads its btrfs module when first asked to mount one.
        m_failure = kernelHasBtrfs() ? "the btrfs image could not be mounted (no loop device?)"
                                     : "the kernel has no btrfs";
        return false;
    }
    // m_mounted is still false at this point and the destructor would not unmount, so a failure
    // here has to undo the mount itself.
    if (!runCommand({"btrfs", "subvolume", "create", subvolume()})) {
        ::umount2(m_where.c_str(), 0);
        m_failure = "no subvolume could be made on the btrfs image";
        return false;
    }
    return true;
}

BtrfsMount::~BtrfsMount()
{
    // The loop device that mount set up goes with the last unmount.
    if (m_mounted)
        ::umount2(m_where.c_str(), 0);
    ::unlink(m_image.c_str());
}
