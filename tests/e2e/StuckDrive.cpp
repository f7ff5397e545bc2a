// Serves a drive that never answers on FOLDER until SIGTERM comes: prints
// "mounted" once it is there, "call" once a call has reached it, and on
// failure "skip: " and why, ending with status 77. The drive is let go and
// unmounted as it ends.
// Usage: stuck-drive FOLDER

#include "StuckFuseMount.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t ending = 0;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Usage: stuck-drive FOLDER\n", stderr);
        return 2;
    }
    struct sigaction onTerm {};
    onTerm.sa_handler = [](int) { ending = 1; };
    ::sigaction(SIGTERM, &onTerm, nullptr);
    StuckFuseMount drive(argv[1]);
    if (!drive.mounted()) {
        std::printf("skip: %s\n", drive.failure().c_str());
        return 77;
    }
    std::puts("mounted");
    std::fflush(stdout);
    while (!ending) {
        if (drive.callArrived(std::chrono::milliseconds(100))) {
            std::puts("call");
            std::fflush(stdout);
            break;
        }
    }
    // Blocked between the look at the flag and the wait, so that a SIGTERM
    // in between is not lost.
    sigset_t term;
    sigset_t others;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, &others);
    while (!ending)
        ::sigsuspend(&others);
    return 0;
}
