#pragma once

#include "Words.h"

#include <string>

// The text of the box that ends the program while the game runs, at start
// before the chooser as in the main window.
std::string gameRunningNotice(const rules::Words& words);
