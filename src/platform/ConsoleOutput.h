#pragma once

#include "Words.h"

#include <string>

namespace platform {

// Prints UTF-8 text where a program started from a terminal or a command
// prompt prints: its standard output, or on Windows, when that is not set,
// the console of the program that started it; nothing when there is none.
// Answers false when the text could not be written whole (a full disk, a
// closed output), after saying so, with the system's reason, on standard
// error, as command-line tools do, in the player's `words`.
bool printToConsole(const rules::Words& words, const std::string& text);

} // namespace platform
