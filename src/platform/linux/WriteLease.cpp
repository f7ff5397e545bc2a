#include "WriteLease.h"

#include <cerrno>
#include <fcntl.h>

namespace platform {

int WriteLease::breakSignal()
{
    // A real-time signal, which neither the program nor Qt uses; the last
    // one, as far as can be from those the C library keeps for itself.
    return SIGRTMAX;
}

WriteLease::WriteLease(SystemCalls& system, int fd) : m_quiet(breakSignal()), m_system(system), m_fd(fd)
{
    if (m_system.fcntl(m_fd, F_SETSIG, breakSignal()) != 0) {
        m_error = errno;
        return;
    }
    if (m_system.fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0) {
        m_state = State::Held;
        return;
    }
    m_error = errno;
    // EINVAL: a file system without leases (some FUSE, network and overlay
    // ones). EACCES: the file belongs to another user and leases are only for
    // the owner, as on drives whose owner is fixed by the mount. The kernel
    // will not tell either way; the caller has to find out otherwise.
    if (m_error == EINVAL || m_error == EACCES)
        m_state = State::Unavailable;
}

// Released here rather than by closing the file later: the signal goes back
// to its old handling as this object goes, and a break after that would end
// the program.
WriteLease::~WriteLease()
{
    if (m_state == State::Held)
        m_system.fcntl(m_fd, F_SETLEASE, F_UNLCK);
}

bool WriteLease::broken() const
{
    return m_state == State::Held && m_system.fcntl(m_fd, F_GETLEASE, 0) != F_WRLCK;
}

} // namespace platform
