#pragma once

#include "Holders.h"
#include "ProcessTable.h"
#include "SystemCalls.h"
#include "WriteLease.h"

#include <vector>

namespace platform {

// Whether this process alone has an open file open or mapped. The kernel
// answers through a write lease, which also warns while this object lives
// that another process begins to open the file. Where it will not lease the
// file (a file system without leases, a file of another owner), the user's
// own processes are looked through instead: the game runs as the user, and
// so does Wine's server, which holds the files that Windows programs open.
// That look sees no process of another user, and nothing opened after it.
class SoleUse {
public:
    enum class State {
        Alone,
        InUse,   // see holders(), which may be empty when the kernel does not say who
        Unknown, // the lease was refused for another reason, see error()
    };

    SoleUse(SystemCalls& system, ProcessTable& processes, int fd, const FileIdentity& file);

    State state() const { return m_state; }
    int error() const { return m_lease.error(); }
    const std::vector<Holder>& holders() const { return m_holders; }
    // True once another process has begun to open the file, where a lease
    // is held; such a process waits until this object goes.
    bool lost() const { return m_lease.broken(); }

private:
    WriteLease m_lease;
    State m_state = State::Alone;
    std::vector<Holder> m_holders;
};

} // namespace platform
