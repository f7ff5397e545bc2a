#pragma once

#include "CurrentFolder.h"
#include "ExecutablePath.h"
#include "PathKind.h"
#include "PathOnDisk.h"
#include "LibraryInFolder.h"
#include "WindowTitles.h"
#include "Words.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What reading the command line asks of the system. The program uses the
// platform's own; tests hand it fakes or made-up files.
struct CommandLineServices {
    std::function<rules::PathKind(const std::string&)> pathKind = platform::pathKind;
    std::string_view separators = platform::PathSeparators;
    std::function<bool(const std::string&)> enterFolder = platform::setCurrentFolder;
    std::function<std::string()> currentFolder = platform::currentFolder;
    // Whether a folder holds the game's library, in any letter case: a name
    // in the wrong case is the main window's to explain.
    std::function<bool(const std::string&)> holdsLibrary = folderHoldsLibrary;
    // Where the program may lie in the game's folder, its own folder, tried
    // when started without a folder elsewhere; empty where it never does.
    std::string ownFolder;
    // The desktop's windows, whose titles alone can tell that the game runs
    // before its folder is known.
    std::function<std::vector<std::string>()> windowTitles = platform::topLevelWindowTitles;
    // The file whose version resource --version reads.
    std::string programFile = platform::executablePath();
    // The player's words for --help and the boxes.
    rules::Words words = rules::englishWords();
};
