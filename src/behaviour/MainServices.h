#pragma once

#include "CurrentFolder.h"
#include "DefaultProgram.h"
#include "FileRead.h"
#include "GameCodePage.h"
#include "LoadedLibrary.h"
#include "PathOnDisk.h"
#include "SaveFolder.h"
#include "ReplaceFileContents.h"
#include "WindowTitles.h"
#include "Words.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the main window asks of the system. The program uses the platform's
// own; tests hand the window fakes.
struct MainServices {
    std::function<std::vector<std::string>()> windowTitles = platform::topLevelWindowTitles;
    // Whether a running program, such as the game, has a library loaded.
    std::function<bool(const std::string&)> loadedElsewhere = platform::loadedByAnotherProcess;
    std::function<platform::FileReadResult(const std::string&)> readFile = platform::readWholeFile;
    // The failure's detail in the words it is given.
    using WriteFile = std::function<save::FileWriteResult(const rules::Words&, const std::string&, std::string_view,
                                                          const rules::ExpectedBytes&)>;
    WriteFile writeFile = save::replaceFileContents;
    // The refusal's detail in the words it is given.
    std::function<platform::DefaultProgramResult(const rules::Words&, const std::string&,
                                                 const platform::LateRefusal&)>
        openDocument = platform::openWithDefaultProgram;
    // Where the game keeps the saved games of a name, for the game in the
    // current folder, and what is there now. A copy outside any Wine prefix
    // may be a Steam copy that Proton runs in a prefix of its own.
    std::function<std::optional<std::string>(const std::string&)> saveFolderPath = [](const std::string& name) {
        return gamesearch::saveFolderOfCopy(platform::currentFolder(), name);
    };
    std::function<rules::PathKind(const std::string&)> pathKind = platform::pathKind;
    std::function<platform::CodePage()> gameCodePage = platform::gameCodePage;
    // Runs a call on the window's thread once the window is free, for what
    // comes back on other threads; safe to call from any thread, also after
    // the window has gone, when it does nothing (WindowThreadCalls). The
    // front end that draws the window gives it; a front end whose
    // openDocument never answers late needs none.
    std::function<void(std::function<void()>)> runOnWindowThread;
    // The player's words for every text the window shows.
    rules::Words words = rules::englishWords();
};
