/*
 * Starts a program found through PATH and collects its exit status and resource usage with wait4.
 * m_pid holds the child until reap() has collected it and is -1 otherwise, so a program can be
 * waited for or stopped only once.
 */
#include "SpawnedProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

SpawnedProcess::SpawnedProcess(const std::vector<std::string>& command, bool quiet)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // posix_spawnp finds the end of the arguments by this null; the pointers borrow from command,
    // which outlives the call.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = ::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        m_pid = -1;
        throw std::runtime_error("cannot start " + command.front());
    }
}

SpawnedProcess::~SpawnedProcess()
{
    if (m_pid > 0)
        stop(std::chrono::milliseconds(500));
}

std::optional<SpawnedProcess::Ending> SpawnedProcess::reap(int options)
{
    Ending ending;
    pid_t done = -1;
    do
        done = ::wait4(m_pid, &ending.status, options, &ending.usage);
    while (done < 0 && errno == EINTR);
    // Zero comes only with WNOHANG, while the program still runs, so reap(0) has a value to
    // dereference.
    if (done == 0)
        return std::nullopt;
    // The system may reuse a collected pid, so it must not be signalled again.
    m_pid = -1;
    return ending;
}

SpawnedProcess::Ending SpawnedProcess::wait()
{
    if (m_pid <= 0)
        throw std::logic_error("the program was already waited for");
    return *reap(0);
}

SpawnedProcess::Ending SpawnedProcess::stop(std::chrono::milliseconds grace)
{
    if (m_pid <= 0)
        throw std::logic_error("the program was already waited for");
    ::kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<Ending> ending = reap(WNOHANG))
            return *ending;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(m_pid, SIGKILL);
    return *reap(0);
}
