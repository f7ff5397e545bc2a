// What the player's words cost the Windows build at start: nothing until
// the first text is shown, then the catalogue opened where it lies (its
// header and plural rule read) and one text looked up; and each text after.
// The catalogue is made up with as many messages as a real one may grow to.

#include "CatalogueWords.h"
#include "MadeUpMo.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int messages = 400;

std::string english(int i)
{
    return "Message number " + std::to_string(i) + " of the program, a whole sentence as long as most.";
}

std::string catalogue()
{
    MadeUpMo mo;
    mo.entries.emplace_back("", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=(n%10==1 && "
                                "n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n");
    for (int i = 0; i < messages; ++i)
        mo.entries.emplace_back(english(i), "Übersetzung von " + english(i));
    std::sort(mo.entries.begin(), mo.entries.end());
    return mo.bytes();
}

void FirstWord(benchmark::State& state)
{
    const std::string bytes = catalogue();
    const std::string wanted = english(messages / 3);
    for (auto _ : state) {
        const rules::Words words = rules::catalogueWords([&bytes] { return std::string_view(bytes); });
        benchmark::DoNotOptimize(words.text(wanted.c_str()));
    }
    state.counters["messages"] = messages;
}

void NextWord(benchmark::State& state)
{
    const std::string bytes = catalogue();
    const std::string wanted = english(messages / 3);
    const rules::Words words = rules::catalogueWords([&bytes] { return std::string_view(bytes); });
    for (auto _ : state)
        benchmark::DoNotOptimize(words.text(wanted.c_str()));
    state.counters["messages"] = messages;
}

} // namespace

BENCHMARK(FirstWord)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(NextWord)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
