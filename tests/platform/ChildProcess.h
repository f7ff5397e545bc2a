#pragma once

#include <functional>
#include <sys/types.h>

// Runs a function in a forked copy of the test process, whose exit code is
// the function's answer; the copy never returns into the test. A child not
// waited for is killed when the object goes.
class ChildProcess {
public:
    struct Ending {
        bool exited = false;
        int code = -1;   // when exited
        int signal = 0;  // when killed
    };

    explicit ChildProcess(const std::function<int()>& run);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    Ending wait();
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid;
};
