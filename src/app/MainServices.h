#pragma once

#include "FileRead.h"
#include "WindowTitles.h"

#include <functional>
#include <string>
#include <vector>

// What the main window asks of the system. The program uses the platform's
// own; tests hand the window fakes.
struct MainServices {
    std::function<std::vector<std::string>()> windowTitles = platform::topLevelWindowTitles;
    std::function<platform::FileReadResult(const std::string&)> readFile = platform::readWholeFile;
    // Shows the About window modally; the program's entry sets it once that window exists.
    std::function<void()> showAbout;
};
