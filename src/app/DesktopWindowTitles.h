#pragma once

#include <string>
#include <vector>

// The titles of the desktop's top-level windows, asked over the program's
// own connection to the X display where it has one: opening a second one
// would cost start-up a few milliseconds.
std::vector<std::string> desktopWindowTitles();
