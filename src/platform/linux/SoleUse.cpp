#include "SoleUse.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

SoleUse::SoleUse(SystemCalls& system, ProcessTable& processes, int fd, const FileIdentity& file)
    : m_lease(system, fd)
{
    if (m_lease.state() == WriteLease::State::Held)
        return;
    const bool refusedAsHeld = m_lease.state() == WriteLease::State::Refused && m_lease.error() == EAGAIN;
    if (m_lease.state() == WriteLease::State::Refused && !refusedAsHeld) {
        m_state = State::Unknown;
        return;
    }
    // Also where the kernel has said that the file is held: the look names
    // the programs, so that the user knows which one to close.
    m_holders = holdersOf(processes, file, processes.mappedName(fd).value_or(MappedName{file, {}}), ::getpid(), fd);
    if (refusedAsHeld || !m_holders.empty())
        m_state = State::InUse;
}

} // namespace platform
