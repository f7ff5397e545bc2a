/*
 * Looks programs up and runs them in a forked child. In runCommand the child becomes the program
 * through executeCommand, its output comes back over a pipe to readToEnd, and wait() gives the
 * exit code.
 */
#include "Commands.h"

#include "ChildProcess.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = std::string(path ? path : "") + ":/sbin:/usr/sbin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        // For the last folder find() gives npos, which min() turns into the length; start then
        // passes the length and the loop ends.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

void executeCommand(const std::vector<std::string>& command, int output)
{
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, 0);
    ::dup2(output >= 0 ? output : nothing, 1);
    ::dup2(nothing, 2);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::setenv("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin", 1);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

bool runCommand(const std::vector<std::string>& command, std::string* output)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    ChildProcess child([&]() -> int { executeCommand(command, pipe[1]); });
    ::close(pipe[1]);
    // Reading comes before waiting, because a child with more output than the pipe holds would
    // block and never end.
    std::string text = readToEnd(pipe[0]);
    const ChildProcess::Ending ending = child.wait();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (output)
        *output = text;
    return ending.exited && ending.code == 0;
}
