#pragma once

#include "FileRead.h"
#include "InstalledCopies.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// What the chooser asks of the system. The program uses the search's own;
// tests hand the window made-up copies.
struct ChooserServices {
    // Runs on a thread of its own; answers what it found so far once `stop`
    // is set.
    std::function<std::vector<gamesearch::GameCopy>(const std::atomic<bool>&)> findCopies =
        gamesearch::findInstalledCopies;
    // Reads a library whole, for a folder picked with Browse, which is taken
    // on the terms a start in it would meet.
    std::function<platform::FileReadResult(const std::string&)> readFile = platform::readWholeFile;
    // Runs a call on the window's thread once the window is free; safe from
    // any thread, also after the window has gone (WindowThreadCalls). The
    // front end that draws the window gives it.
    std::function<void(std::function<void()>)> runOnWindowThread;
};
