/*
 * Runs the window-making program as a child process and ties its life to an object. The
 * constructor builds the argument and environment arrays, spawns the child with its standard
 * output on a pipe, and blocks until the first line arrives or the deadline passes; a line that
 * does not begin with "ready " makes it throw. The destructor and that failure path share stop(),
 * which terminates the child and reaps it.
 */
#include "TitledWindowsClient.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Openbox takes some 20 seconds to take on a thousand windows here; a
// client that never gets its windows in place fails instead of hanging.
constexpr auto readyDeadline = std::chrono::seconds(90);

// A copy of this process's environment, so that giving the child another DISPLAY leaves the tests'
// own unchanged. The old entry is dropped so that the child does not get two.
std::vector<std::string> environmentWith(const std::string& display)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (display.empty() || std::strncmp(*variable, "DISPLAY=", 8) != 0)
            variables.emplace_back(*variable);
    }
    if (!display.empty())
        variables.push_back("DISPLAY=" + display);
    return variables;
}

// The pointers borrow from the strings, which must outlive the spawn and not be changed meanwhile;
// the null ends the array.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What the client printed until its first line ended, or until the deadline.
std::string firstLine(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + readyDeadline;
    std::string line;
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line;
}

} // namespace

TitledWindowsClient::TitledWindowsClient(const std::vector<std::string>& options, const std::string& display)
{
    std::vector<std::string> arguments{TITLED_WINDOWS_PROGRAM};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> variables = environmentWith(display);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("titled-windows: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's write end is closed, a child that exits early gives end of file at once
    // instead of a wait for the deadline.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        m_pid = -1;
        throw std::runtime_error("titled-windows: cannot start " + arguments[0]);
    }
    const std::string line = firstLine(output[0]);
    close(output[0]);
    // No destructor runs for an object whose constructor throws, so the child must be stopped
    // here.
    if (line.rfind("ready ", 0) != 0) {
        stop();
        throw std::runtime_error("titled-windows did not get its windows in place; it said: " + line);
    }
}

TitledWindowsClient::~TitledWindowsClient()
{
    stop();
}

void TitledWindowsClient::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}
