#pragma once

#include "Chooser.h"

#include <chrono>
#include <thread>

// Whether every search a chooser let go has ended, waiting for them with a
// deadline.
inline bool leftSearchesEnded()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (TfrmChooser::SearchesLeftRunning() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}
