// The search for installed copies over a made-up home with several Steam
// libraries and Wine prefixes, warm: the home is made once and searched
// again and again, so the file system's caches hold it, as they do when a
// player starts Bunkwick a second time.

#include "CopySearch.h"
#include "MadeUpHome.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Game folders as they are: some files and folders beside the library.
void gameFolder(const MadeUpHome& home, const std::string& folder, bool copy)
{
    if (copy)
        home.copy(folder, "SH3");
    for (int i = 0; i < 40; ++i)
        home.file(folder + "/data" + std::to_string(i) + ".bin", "x");
    for (int i = 0; i < 10; ++i)
        home.folder(folder + "/Folder" + std::to_string(i) + "/Below");
}

struct Home {
    MadeUpHome home;
    std::size_t copies = 0;

    Home()
    {
        // Steam's own library and three more, 40 games each, one copy in each.
        std::vector<std::string> libraries;
        for (int l = 1; l <= 3; ++l)
            libraries.push_back(home.at("mnt/Library" + std::to_string(l)));
        home.steam(".local/share/Steam", libraries);
        home.link(".steam/steam", home.at(".local/share/Steam"));
        std::vector<std::string> all{".local/share/Steam", "mnt/Library1", "mnt/Library2", "mnt/Library3"};
        for (const std::string& library : all)
            for (int g = 0; g < 40; ++g) {
                gameFolder(home, library + "/steamapps/common/Game " + std::to_string(g), g == 7);
                copies += g == 7;
            }
        // Wine's own prefix, three of Lutris, one of Bottles and one of
        // Heroic, each with 20 programs in Program Files, three levels down.
        std::vector<std::string> prefixes{".wine",
                                          "Games/lutris-a",
                                          "Games/lutris-b",
                                          "Games/lutris-c",
                                          ".local/share/bottles/bottles/Gaming",
                                          "Games/Heroic/Prefixes/Epic"};
        for (const std::string& prefix : prefixes) {
            home.file(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
            for (int p = 0; p < 20; ++p) {
                gameFolder(home, prefix + "/drive_c/Program Files (x86)/Publisher " + std::to_string(p) + "/Program",
                           p == 3);
                copies += p == 3;
            }
            home.folder(prefix + "/drive_c/Program Files/Common Files/System");
        }
    }
};

void SearchWarm(benchmark::State& state)
{
    static const std::unique_ptr<Home> made = std::make_unique<Home>();
    const MadeUpHome& home = made->home;
    const gamesearch::SearchSystem system;
    const std::atomic<bool> stop = false;
    platform::BaseFolders places =
        platform::baseFolders([&home](const std::string& name) { return home.environment(name); });
    for (auto _ : state) {
        const std::vector<gamesearch::GameCopy> copies = gamesearch::CopySearch(system, stop).search(places).copies;
        if (copies.size() != made->copies)
            throw std::runtime_error("the search found " + std::to_string(copies.size()) + " copies, not "
                                     + std::to_string(made->copies));
        benchmark::DoNotOptimize(copies);
    }
}

// A home whose Wine prefix holds a crowd of 25,000 folders beside its
// programs, more than the search enters in one place, and one copy in
// Steam's own library, the first place searched.
struct CrowdedHome {
    MadeUpHome home;

    CrowdedHome()
    {
        home.steam(".local/share/Steam", {});
        gameFolder(home, ".local/share/Steam/steamapps/common/Silent Hunter III", true);
        const std::string crowd = ".wine/drive_c/Program Files (x86)/Microsoft Games/Flight Simulator X/Scenery ";
        for (int i = 0; i < 25000; ++i)
            home.folder(crowd + std::to_string(i));
    }
};

// The time from the search's start until the first copy is handed to the
// chooser, in the crowded home, warm; the search is stopped there.
void FirstCopyAmongACrowd(benchmark::State& state)
{
    static const std::unique_ptr<CrowdedHome> made = std::make_unique<CrowdedHome>();
    const MadeUpHome& home = made->home;
    const gamesearch::SearchSystem system;
    platform::BaseFolders places =
        platform::baseFolders([&home](const std::string& name) { return home.environment(name); });
    for (auto _ : state) {
        std::atomic<bool> stop = false;
        const auto start = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration first{};
        gamesearch::CopySearch(system, stop, {}, [&](const gamesearch::GameCopy&) {
            first = std::chrono::steady_clock::now() - start;
            stop = true;
        }).search(places);
        if (!stop)
            throw std::runtime_error("the search found no copy in the crowded home");
        state.SetIterationTime(std::chrono::duration<double>(first).count());
    }
}

} // namespace

BENCHMARK(SearchWarm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstCopyAmongACrowd)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
