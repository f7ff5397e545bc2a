#pragma once

#include <string>

namespace platform {

// Prints UTF-8 text where a program started from a terminal or a command
// prompt prints: its standard output, or on Windows, when that is not set,
// the console of the program that started it. Nothing when there is none.
void printToConsole(const std::string& text);

} // namespace platform
