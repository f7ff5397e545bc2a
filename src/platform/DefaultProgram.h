#pragma once

#include <string>

namespace platform {

struct DefaultProgramResult {
    bool opened = false;
    std::string detail; // why the desktop did not take the file, for the user
};

// Hands the file `name` of the current folder to the program the desktop
// opens files of its kind with (the desktop's default action), never through
// a shell. Answers whether the desktop took it; what that program then does
// with the file is not known here.
DefaultProgramResult openWithDefaultProgram(const std::string& name);

} // namespace platform
