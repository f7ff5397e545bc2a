// The game check's look at the desktop: every top-level window's title, on
// whatever display the run is given, with as many other windows on it as
// the run has put there.

#include "WindowTitles.h"

#include <benchmark/benchmark.h>

namespace {

void TopLevelWindowTitles(benchmark::State& state)
{
    std::size_t windows = 0;
    for (auto _ : state) {
        const std::vector<std::string> titles = platform::topLevelWindowTitles();
        windows = titles.size();
        benchmark::DoNotOptimize(titles.data());
    }
    state.counters["windows"] = static_cast<double>(windows);
}

} // namespace

BENCHMARK(TopLevelWindowTitles)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
