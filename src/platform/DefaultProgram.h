#pragma once

#include "Words.h"

#include <functional>
#include <string>

namespace platform {

struct DefaultProgramResult {
    bool opened = false;
    std::string detail; // why the desktop did not take the file, for the user
};

// Called at most once, on a thread of its own, when the desktop's opener
// ends without having taken the file, however long after the call answered.
using LateRefusal = std::function<void(const DefaultProgramResult&)>;

// Hands the file `name` of the current folder to the program the desktop
// opens files of its kind with (the desktop's default action), never through
// a shell, and answers without waiting for that program.
// On Windows the shell's answer is the answer: `lateRefusal` is never called.
// On Linux the answer is a refusal only when the current folder cannot be
// found or xdg-open cannot be started; otherwise the file counts as handed
// on, and xdg-open's failure, whenever it ends (at once, or only when the
// program it ran in the foreground ends), goes to `lateRefusal`; its success
// goes nowhere. What the program the desktop chose does with the file is not
// known here. The details are in the player's `words`.
DefaultProgramResult openWithDefaultProgram(const rules::Words& words, const std::string& name,
                                            const LateRefusal& lateRefusal);

} // namespace platform
