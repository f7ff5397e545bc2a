#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments the program was started with, after its own name. On Linux
// the bytes of argv as given. On Windows argc and argv are not looked at:
// the command line is read from the system as UTF-16 and split as Windows
// programs split it, and each argument comes back as UTF-8, so that a path
// outside the ANSI code page arrives whole.
std::vector<std::string> programArguments(int argc, char* argv[]);

} // namespace platform
