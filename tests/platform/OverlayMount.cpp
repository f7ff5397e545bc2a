/*
 * Makes the folders, mounts an overlayfs in the constructor and detaches it in the destructor; a
 * failure is kept as text rather than thrown, so that a test can skip.
 */
#include "OverlayMount.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

OverlayMount::OverlayMount(std::string where) : m_where(std::move(where))
{
    if (::geteuid() != 0) {
        m_failure = "mounting an overlayfs needs root";
        return;
    }
    // The empty part is the mount point itself. A folder that already exists is used as it is,
    // with whatever it holds.
    for (const char* part : {"", ".lower", ".upper", ".work"}) {
        if (::mkdir((m_where + part).c_str(), 0755) != 0 && errno != EEXIST) {
            m_failure = "no folder " + m_where + part;
            return;
        }
    }
    const std::string options =
        "lowerdir=" + m_where + ".lower,upperdir=" + m_where + ".upper,workdir=" + m_where + ".work";
    m_mounted = ::mount("overlay", m_where.c_str(), "overlay", 0, options.c_str()) == 0;
    if (!m_mounted)
        m_failure = std::string("an overlayfs could not be mounted: ") + std::strerror(errno);
}

OverlayMount::~OverlayMount()
{
    // A lazy detach succeeds even while a file on the mount is still open.
    if (m_mounted)
        ::umount2(m_where.c_str(), MNT_DETACH);
}
