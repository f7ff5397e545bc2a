// The game check's look for a process that has the library loaded, on a
// made-up library that no process has loaded, with as many other processes
// running as the run has started: when nobody else has the library open,
// as at a usual start, and when another program has it open without
// having it loaded (a file manager, a backup), which makes the check look
// through the processes.

#include "LoadedLibrary.h"
#include "TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process with the file open for reading, until the object goes.
class OpenElsewhere {
public:
    explicit OpenElsewhere(const std::string& path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char byte = fd >= 0 ? 1 : 0;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        m_open = m_pid > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 1;
        ::close(ready[0]);
    }
    ~OpenElsewhere()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    OpenElsewhere(const OpenElsewhere&) = delete;
    OpenElsewhere& operator=(const OpenElsewhere&) = delete;

    bool open() const { return m_open; }

private:
    pid_t m_pid = -1;
    bool m_open = false;
};

void check(benchmark::State& state, const std::string& library)
{
    bool loaded = false;
    for (auto _ : state) {
        loaded = platform::loadedByAnotherProcess(library);
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded)
        state.SkipWithError("the made-up library was taken for a loaded one");
}

void NobodyHasTheLibraryOpen(benchmark::State& state)
{
    const TemporaryFolder folder;
    folder.write("FileManager.dll", std::string(200 * 1024, 'M'));
    check(state, folder.at("FileManager.dll"));
}

void AnotherProcessHasTheLibraryOpen(benchmark::State& state)
{
    const TemporaryFolder folder;
    folder.write("FileManager.dll", std::string(200 * 1024, 'M'));
    const OpenElsewhere reader(folder.at("FileManager.dll"));
    if (!reader.open()) {
        state.SkipWithError("no process could open the library");
        return;
    }
    check(state, folder.at("FileManager.dll"));
}

} // namespace

BENCHMARK(NobodyHasTheLibraryOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnotherProcessHasTheLibraryOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
