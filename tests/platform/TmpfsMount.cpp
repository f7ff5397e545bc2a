/*
 * Mounts a tmpfs for the object's lifetime; without root, or when the mount call fails, the object
 * still comes into being but holds a reason instead of a mount.
 */
#include "TmpfsMount.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

TmpfsMount::TmpfsMount(std::string where, const std::string& options) : m_where(std::move(where))
{
    if (::geteuid() != 0) {
        m_failure = "mounting a tmpfs needs root";
        return;
    }
    m_mounted = ::mount("tmpfs", m_where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (!m_mounted)
        m_failure = std::string("a tmpfs could not be mounted: ") + std::strerror(errno);
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        ::umount2(m_where.c_str(), MNT_DETACH);
}

bool TmpfsMount::remountReadOnly()
{
    // A remount sets the flags afresh, so nosuid and nodev are given again to keep them.
    return ::mount(nullptr, m_where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}
