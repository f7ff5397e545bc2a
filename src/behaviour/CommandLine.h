#pragma once

#include "CommandLineServices.h"
#include "GameArgument.h"

#include <optional>
#include <string>
#include <vector>

class MessageBoxes;

// What the command line asks of the program before any window is made: the
// game's folder to work in, or a text to print (--help, --version) instead
// of starting.
class CommandLine {
public:
    using Services = CommandLineServices;

    explicit CommandLine(const std::vector<std::string>& arguments, Services services = {});

    // For --help and --version the text to print, after which the program
    // ends; nothing when the program is to start.
    std::optional<std::string> printout() const;

    // Makes the game's folder current, when one was given. When the command
    // line names no game folder, or it cannot be entered, shows the error box
    // of the missing library, saying what was given and what was expected,
    // and answers false: the program then ends.
    bool enterGameFolder(MessageBoxes& boxes) const;

    // Run after enterGameFolder. With no folder given and no library in the
    // current folder, tries the program's own folder where the services name
    // one, and enters it when it holds the library. Answers whether the
    // game's folder is still to be chosen.
    bool gameFolderStillUnknown() const;

    // Run when the game's folder is still to be chosen, before the chooser
    // searches: the game is checked for before its library, as in the main
    // window, and before a folder is known only the windows' titles can
    // tell. When one is the game's, shows the main window's box of a running
    // game and answers true: the program then ends.
    bool gameRunningBeforeChoice(MessageBoxes& boxes) const;

    // Enters the folder chosen for the game. When the player chose none, or
    // it cannot be entered, shows the error box of the missing library and
    // answers false: the program then ends.
    bool enterChosenFolder(const std::optional<std::string>& folder, MessageBoxes& boxes) const;

    // The status the program ends with after a refused command line.
    static constexpr int RefusedStatus = 2;

private:
    rules::GameArgument m_argument;
    Services m_services;
};
