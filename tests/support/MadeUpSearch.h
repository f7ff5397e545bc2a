#pragma once

#include "CopySearch.h"
#include "GameCopy.h"
#include "SearchResult.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Searches for the chooser's tests, in the place of the real one: each copy
// handed on as it is found, as the real search does.
using MadeUpSearch = std::function<gamesearch::SearchResult(const std::atomic<bool>&, const gamesearch::CopyFound&)>;

// Finds these copies at once, and the places cut short.
inline MadeUpSearch finding(std::vector<gamesearch::GameCopy> copies, std::vector<std::string> cutShort = {})
{
    return [copies, cutShort](const std::atomic<bool>&, const gamesearch::CopyFound& found) {
        for (const gamesearch::GameCopy& copy : copies)
            found(copy);
        return gamesearch::SearchResult{copies, cutShort, gamesearch::SearchLimits{}.foldersPerPlace};
    };
}

// Finds these copies, then goes on until it is told to stop, as a slow disk
// would; gives up after the patience, so that a test that never stops it
// ends.
inline MadeUpSearch findingUntilStopped(std::vector<gamesearch::GameCopy> copies, std::chrono::milliseconds patience)
{
    return [copies, patience](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        for (const gamesearch::GameCopy& copy : copies)
            found(copy);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!stop && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return gamesearch::SearchResult{copies, {}, gamesearch::SearchLimits{}.foldersPerPlace};
    };
}
