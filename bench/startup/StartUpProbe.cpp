// Starts a program on the current display and tells how long it took until
// its window with the given title was mapped, how long until it then had
// nothing more to do, and its peak resident size; then ends it.
//
// Usage: startup-probe [--quiet MS] [--timeout S] TITLE PROGRAM [ARGUMENT...]
// Prints: mapped_ms <TAB> shown_ms <TAB> max_rss_kib
//
// "Nothing more to do" is read off the scheduler: the program's main thread
// stops running for the quiet period (150 ms unless told). Whatever the window
// does when it first shows (the checks, the load, putting the name on screen)
// runs on that thread before it first rests, and the time it last ran is the
// figure. The sampling every half millisecond bounds its error.

#include "MainThreadRunTime.h"
#include "SpawnedProcess.h"
#include "WindowMapWatcher.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = WindowMapWatcher::Clock;

struct Options {
    std::chrono::milliseconds quiet{150};
    std::chrono::seconds timeout{30};
    std::string title;
    std::vector<std::string> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: startup-probe [--quiet MS] [--timeout S] TITLE PROGRAM [ARGUMENT...]\n");
    std::exit(2);
}

Options parse(int argc, char* argv[])
{
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
        const std::string_view option = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (option == "--quiet" && value > 0)
            options.quiet = std::chrono::milliseconds(value);
        else if (option == "--timeout" && value > 0)
            options.timeout = std::chrono::seconds(value);
        else
            usage();
    }
    if (argc - i < 2)
        usage();
    options.title = argv[i++];
    options.command.assign(argv + i, argv + argc);
    return options;
}

// The last time the main thread ran before it rested for the quiet period.
std::optional<Clock::time_point> lastRunBeforeRest(pid_t pid, Clock::time_point from,
                                                   std::chrono::milliseconds quiet, Clock::time_point deadline)
{
    std::optional<std::uint64_t> seen = mainThreadRunTime(pid);
    Clock::time_point lastRun = from;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        const Clock::time_point now = Clock::now();
        const std::optional<std::uint64_t> runTime = mainThreadRunTime(pid);
        if (!runTime)
            return std::nullopt;
        if (runTime != seen) {
            seen = runTime;
            lastRun = now;
        } else if (now - lastRun >= quiet) {
            return lastRun;
        }
        if (now > deadline)
            return std::nullopt;
    }
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char* argv[])
try {
    const Options options = parse(argc, argv);
    WindowMapWatcher watcher(options.title);

    const Clock::time_point started = Clock::now();
    const Clock::time_point deadline = started + options.timeout;
    SpawnedProcess program(options.command);
    const std::optional<Clock::time_point> mapped = watcher.waitForMap(deadline);
    if (!mapped) {
        std::fprintf(stderr, "startup-probe: no window titled \"%s\" was mapped in time\n", options.title.c_str());
        return 1;
    }
    const std::optional<Clock::time_point> rested =
        lastRunBeforeRest(program.pid(), *mapped, options.quiet, deadline);
    if (!rested) {
        std::fprintf(stderr, "startup-probe: the program ended or never came to rest\n");
        return 1;
    }
    const SpawnedProcess::Ending ending = program.stop();
    std::printf("%.2f\t%.2f\t%ld\n", millisecondsBetween(started, *mapped), millisecondsBetween(started, *rested),
                ending.usage.ru_maxrss);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "startup-probe: %s\n", error.what());
    return 1;
}
