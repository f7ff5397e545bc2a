/*
 * Forks, runs the given function in the child and ends it with _exit, so the test's exit handlers
 * do not run there. wait() and ended() both reap the child and then set m_pid to -1, which keeps
 * the destructor from signalling an id that may belong to another process by then.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::function<int()>& run) : m_pid(::fork())
{
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0)
        ::_exit(run());
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        wait();
    }
}

ChildProcess::Ending ChildProcess::wait()
{
    Ending ending;
    int status = 0;
    pid_t done = -1;
    // A signal can interrupt waitpid before the child has ended, so EINTR starts the wait again.
    do
        done = ::waitpid(m_pid, &status, 0);
    while (done < 0 && errno == EINTR);
    m_pid = -1;
    if (done < 0)
        return ending;
    ending.exited = WIFEXITED(status);
    ending.code = ending.exited ? WEXITSTATUS(status) : -1;
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ending;
}

bool ChildProcess::ended()
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
        return false;
    m_pid = -1;
    return true;
}

std::string readToEnd(int fd)
{
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}
