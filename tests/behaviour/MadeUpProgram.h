#pragma once

#include <string>

// A program whose version resource is the made-up one of this name, as the
// build made it from MadeUpProgram.rc.in: an executable file of the system
// the tests run on.
std::string madeUpProgram(const std::string& name);
