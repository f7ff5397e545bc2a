#pragma once

#include <string>

// The text of a box after which the program ends: the reason, then on a
// line of its own that the program will now exit.
std::string exitNotice(const std::string& reason);

