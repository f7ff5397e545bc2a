#pragma once

#include "IgnoredSignal.h"
#include "SystemCalls.h"

namespace platform {

// A write lease on an open file: the kernel grants it only while no other
// descriptor of the file is open anywhere (mappings included), and starts
// breaking it as soon as another process opens or truncates the file. It is
// how Linux tells that a file is in use by some other program.
//
// The kernel announces a break with a signal whose default action ends the
// process; the lease is set to use a signal of its own that stays ignored
// until the lease is released, and a break is noticed by asking instead.
class WriteLease {
public:
    enum class State {
        Held,
        Unavailable, // the kernel will not say who else has the file open
        Refused,     // see error(); EAGAIN when another process has it open
    };

    WriteLease(SystemCalls& system, int fd);
    ~WriteLease();
    WriteLease(const WriteLease&) = delete;
    WriteLease& operator=(const WriteLease&) = delete;

    State state() const { return m_state; }
    int error() const { return m_error; }
    // True once another process has begun to open or truncate the file.
    bool broken() const;

    static int breakSignal();

private:
    IgnoredSignal m_quiet;
    SystemCalls& m_system;
    int m_fd;
    State m_state = State::Refused;
    int m_error = 0;
};

} // namespace platform
