#pragma once

#include "PathKind.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// What the command line asks for. It holds at most one thing: the game's
// folder; or the path of the game library inside it, whose name may come in
// any letter case, and which need not be there, since it only names the
// folder; or --help, or --version.
struct GameArgument {
    enum class Action {
        StayHere,     // no argument: the current folder is the game's
        EnterFolder,  // make `folder` current
        PrintHelp,
        PrintVersion,
        Refuse,       // `refusal` says why
    };
    enum class Refusal {
        None,
        SeveralArguments,
        NotFound,      // names nothing on disk
        OtherFile,     // a file, but not the game library
    };
    Action action = Action::StayHere;
    std::string folder;
    Refusal refusal = Refusal::None;
    // The arguments as given.
    std::vector<std::string> given;
};

// Reads the arguments after the program's name. `kindOf` says what a path
// names; `separators` are the characters that end a folder's part of a path
// on this system.
GameArgument readGameArgument(const std::vector<std::string>& arguments,
                              const std::function<PathKind(const std::string&)>& kindOf,
                              std::string_view separators);

// The folder's part of a path, its last separator kept, so that a file at
// the root of a drive names the root ("/", "C:\\") and not the drive's
// current folder; "." for a bare name.
std::string folderOf(const std::string& path, std::string_view separators);

} // namespace rules
