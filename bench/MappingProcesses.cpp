// Other programs of the user, as a busy desktop has them, for the game
// check: COUNT processes, each with FILES files of its own mapped, as a
// browser's or an office suite's processes have their libraries and caches.
// Prints "ready COUNT" once every process has its files mapped, and keeps
// them until it is asked to end (SIGTERM or SIGINT); then ends every one of
// them and removes the files.
//
// Usage: mapping-processes --count COUNT --files FILES

#include "TemporaryFolder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t askedToEnd = 0;

void noteEndAsked(int)
{
    askedToEnd = 1;
}

// Maps every file, says so on `ready` and sleeps until killed; never
// returns. The process also goes when the one that started it does.
[[noreturn]] void mapAndWait(const std::vector<std::string>& files, int ready)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const std::string& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE, fd, 0) == MAP_FAILED)
            ::_exit(1);
        ::close(fd);
    }
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1)
        ::_exit(1);
    for (;;)
        ::pause();
}

int usage()
{
    std::fputs("usage: mapping-processes --count COUNT --files FILES\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int count = -1;
    int fileCount = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--count") == 0)
            count = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--files") == 0)
            fileCount = std::atoi(argv[i + 1]);
        else
            return usage();
    }
    if (argc != 5 || count < 0 || fileCount < 0)
        return usage();

    // The request to end is held back outside the waits, so that one that
    // comes just before a wait is not lost.
    sigset_t endingSignals;
    sigemptyset(&endingSignals);
    sigaddset(&endingSignals, SIGTERM);
    sigaddset(&endingSignals, SIGINT);
    sigset_t usual;
    ::sigprocmask(SIG_BLOCK, &endingSignals, &usual);
    struct sigaction ending {};
    ending.sa_handler = noteEndAsked;
    ::sigaction(SIGTERM, &ending, nullptr);
    ::sigaction(SIGINT, &ending, nullptr);

    const TemporaryFolder folder;
    std::vector<std::string> files;
    for (int i = 0; i < fileCount; ++i) {
        const std::string name = "cache-" + std::to_string(i);
        folder.write(name, std::string(4096, static_cast<char>('a' + i % 26)));
        files.push_back(folder.at(name));
    }

    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return 1;
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::sigprocmask(SIG_SETMASK, &usual, nullptr);
            ::close(ready[0]);
            mapAndWait(files, ready[1]);
        }
        if (child < 0)
            break;
        children.push_back(child);
    }
    ::close(ready[1]);
    int mapped = 0;
    char byte = 0;
    while (mapped < static_cast<int>(children.size()) && ::read(ready[0], &byte, 1) == 1)
        ++mapped;
    ::close(ready[0]);
    if (mapped == count) {
        std::printf("ready %d\n", mapped);
        std::fflush(stdout);
        while (!askedToEnd)
            ::sigsuspend(&usual);
    } else {
        std::fprintf(stderr, "only %d of %d processes mapped their files\n", mapped, count);
    }
    for (const pid_t child : children)
        ::kill(child, SIGKILL);
    for (const pid_t child : children)
        ::waitpid(child, nullptr, 0);
    return mapped == count ? 0 : 1;
}
