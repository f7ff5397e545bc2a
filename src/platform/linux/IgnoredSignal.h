#pragma once

#include <csignal>

namespace platform {

// Ignores a signal for as long as the object lives, then gives back whatever
// handling the program had for it. The setting is the whole process's, so it
// holds whichever thread the kernel would have picked.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int signal);
    ~IgnoredSignal();
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

private:
    int m_signal;
    struct sigaction m_previous {};
    bool m_changed = false;
};

} // namespace platform
