#pragma once

#include "FileRead.h"
#include "InstalledCopies.h"
#include "Words.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// What the chooser asks of the system. The program uses the search's own;
// tests hand the window made-up copies.
struct ChooserServices {
    // Runs on a thread of its own and hands each copy on as it finds it;
    // answers what it found so far once `stop` is set.
    std::function<gamesearch::SearchResult(const std::atomic<bool>&, const gamesearch::CopyFound&)> findCopies =
        [](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
            return gamesearch::findInstalledCopies(rules::englishWords(), stop, found);
        };
    // Reads a library whole, for a folder picked with Browse, which is taken
    // on the terms a start in it would meet.
    std::function<platform::FileReadResult(const std::string&)> readFile = platform::readWholeFile;
    // Runs a call on the window's thread once the window is free; safe from
    // any thread, also after the window has gone (WindowThreadCalls). The
    // front end that draws the window gives it.
    std::function<void(std::function<void()>)> runOnWindowThread;
    // The player's words for every text the window shows.
    rules::Words words = rules::englishWords();

    // The system's own services, speaking the player's words.
    static ChooserServices speaking(const rules::Words& words)
    {
        ChooserServices services;
        services.words = words;
        services.findCopies = [words](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
            return gamesearch::findInstalledCopies(words, stop, found);
        };
        return services;
    }
};
