#pragma once

#include <string>

// Hands a file of the current folder to the desktop's default program for
// its kind, without any shell in between. Whether that program could open
// it is not known here.
void openWithDesktop(const std::string& name);
