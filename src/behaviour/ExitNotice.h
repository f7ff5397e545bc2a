#pragma once

#include "Words.h"

#include <string>

// The text of a box after which the program ends: the reason, a sentence of
// its own, then on a line of its own that the program will now exit.
std::string exitNotice(const rules::Words& words, const std::string& reason);
