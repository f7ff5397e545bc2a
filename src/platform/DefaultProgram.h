#pragma once

#include <functional>
#include <string>

namespace platform {

struct DefaultProgramResult {
    bool opened = false;
    std::string detail; // why the desktop did not take the file, for the user
};

// Called at most once, on a thread of its own, when the desktop refuses the
// file after the opener has already answered.
using LateRefusal = std::function<void(const DefaultProgramResult&)>;

// Hands the file `name` of the current folder to the program the desktop
// opens files of its kind with (the desktop's default action), never through
// a shell, and answers at once. Where the desktop can only say later that it
// did not take the file, the answer is that it was handed on, and the
// refusal, if one comes, goes to `lateRefusal`. What the program the desktop
// chose then does with the file is not known here.
DefaultProgramResult openWithDefaultProgram(const std::string& name, const LateRefusal& lateRefusal);

} // namespace platform
