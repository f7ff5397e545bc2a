// The game check's look at the desktop: every top-level window's title, on
// whatever display the run is given, with as many other windows on it as
// the run has put there. Once over a connection of its own, once over one
// already open, as the program lends it its toolkit's.

#include "WindowTitles.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <xcb/xcb.h>

namespace {

template <typename List>
void measure(benchmark::State& state, List list)
{
    std::size_t windows = 0;
    for (auto _ : state) {
        const std::vector<std::string> titles = list();
        windows = titles.size();
        benchmark::DoNotOptimize(titles.data());
    }
    state.counters["windows"] = static_cast<double>(windows);
}

void OwnConnection(benchmark::State& state)
{
    measure(state, [] { return platform::topLevelWindowTitles(); });
}

void OpenConnection(benchmark::State& state)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                 &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        throw std::runtime_error("cannot open the display");
    measure(state, [&] { return platform::topLevelWindowTitles(connection.get()); });
}

} // namespace

BENCHMARK(OwnConnection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
