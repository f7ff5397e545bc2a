#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

// Another program started in the benchmark's own folder and environment,
// ended for sure when the object goes: a benchmark leaves no process behind.
class SpawnedProcess {
public:
    struct Ending {
        int status = 0;
        rusage usage{}; // of the program alone, its peak resident size among it
    };

    // Throws when the program cannot be started. With quiet, what it prints
    // goes to /dev/null.
    explicit SpawnedProcess(const std::vector<std::string>& command, bool quiet = false);
    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    pid_t pid() const { return m_pid; }

    // Waits for the program to end by itself.
    Ending wait();
    // Asks the program to end, and kills it when it has not within the grace.
    Ending stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

private:
    std::optional<Ending> reap(int options);

    pid_t m_pid = -1;
};
