#pragma once

#include <functional>
#include <string>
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
    // True once the child has ended (and was waited for); never waits.
    bool ended();
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid;
};

// Everything a child writes on the pipe whose reading end is `fd`, up to its
// end; closes `fd`.
std::string readToEnd(int fd);
