// Load, patch and Save of the FileManager.dll in the current folder, the way
// the main window does them: the whole library read into the image, the copy
// of what is on disk kept for the changed-on-disk check, the field patched,
// the library replaced. Run once per library size, each in a process of its
// own, so that the peak resident size belongs to that size alone.

#include "FileRead.h"
#include "NameField.h"
#include "ReplaceFileContents.h"
#include "Words.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

const std::string libraryName = "FileManager.dll";

long peakResidentKib()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Taken before any benchmark runs: every repetition's growth is measured
// from the same floor.
const long peakAtStart = peakResidentKib();

void LoadPatchSave(benchmark::State& state)
{
    std::size_t size = 0;
    int saves = 0;
    for (auto _ : state) {
        platform::FileReadResult read = platform::readWholeFile(libraryName);
        if (read.status != platform::FileReadResult::Status::Ok)
            throw std::runtime_error("no readable " + libraryName + " here");
        // As the window does: only the field as read is kept beside the image.
        const std::string fieldOnDisk = read.bytes.substr(rules::NameFieldIndex, rules::NameFieldWidth);
        // Every Save changes the field, as a user's would.
        const std::string name = saves++ % 2 == 0 ? "AB1" : "AB2";
        std::string image = rules::patchNameField(std::move(read.bytes), name);
        const save::FileWriteResult written = save::replaceFileContents(
            rules::englishWords(), libraryName, image, rules::ExpectedBytes(image, rules::NameFieldIndex, fieldOnDisk));
        if (written.status != save::FileWriteResult::Status::Ok)
            throw std::runtime_error("the save failed: " + written.detail);
        size = image.size();
    }
    const double extraBytes = static_cast<double>(peakResidentKib() - peakAtStart) * 1024.0;
    state.counters["library_bytes"] = static_cast<double>(size);
    state.counters["peak_rss_kib"] = static_cast<double>(peakResidentKib());
    state.counters["extra_rss_copies"] = size == 0 ? 0.0 : extraBytes / static_cast<double>(size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

} // namespace

BENCHMARK(LoadPatchSave)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
