// The library presence check of the main window's activation (a folder file
// list of the current folder, asked for FileManager.dll) in folders of
// growing size, against listing the same folder with `ls -f`, which reads
// the names and nothing else. Run with interleaved repetitions, so that both
// see the same machine.

#include "ClassGetFileInfo.h"
#include "CurrentFolderGuard.h"
#include "SpawnedProcess.h"
#include "TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const std::string libraryName = "FileManager.dll";

// One folder per size, made on first use and removed when the run ends.
const TemporaryFolder& folderOf(long files)
{
    static std::map<long, std::unique_ptr<TemporaryFolder>> folders;
    std::unique_ptr<TemporaryFolder>& folder = folders[files];
    if (!folder) {
        folder = std::make_unique<TemporaryFolder>();
        folder->write(libraryName, "MZ");
        for (long i = 1; i < files; ++i)
            folder->write("Data" + std::to_string(i) + ".bin", {});
    }
    return *folder;
}

void FolderCheck(benchmark::State& state)
{
    const CurrentFolderGuard here(folderOf(state.range(0)).path());
    for (auto _ : state) {
        TGetFileInfo files;
        files.SetFolder(".");
        const bool found = files.IndexOfFile(libraryName) != -1;
        if (!found)
            throw std::runtime_error(libraryName + " was not found");
        benchmark::DoNotOptimize(found);
    }
}

void ListWithLs(benchmark::State& state)
{
    const std::string folder = folderOf(state.range(0)).path();
    for (auto _ : state) {
        SpawnedProcess ls({"ls", "-f", folder}, true);
        if (ls.wait().status != 0)
            throw std::runtime_error("ls failed");
    }
}

} // namespace

BENCHMARK(FolderCheck)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ListWithLs)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
