#pragma once

#include "InstalledCopies.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the chooser asks of the system. The program uses the search's own;
// tests hand the window made-up copies.
struct ChooserServices {
    // Runs on a thread of its own and hands each copy on as it finds it;
    // answers what it found so far once `stop` is set.
    std::function<gamesearch::SearchResult(const std::atomic<bool>&, const gamesearch::CopyFound&)> findCopies =
        gamesearch::findInstalledCopies;
    std::function<std::optional<gamesearch::GameCopy>(const std::string&)> copyInFolder = gamesearch::copyInFolder;
    // Runs a call on the window's thread once the window is free; safe from
    // any thread, also after the window has gone (WindowThreadCalls). The
    // front end that draws the window gives it.
    std::function<void(std::function<void()>)> runOnWindowThread;
};
