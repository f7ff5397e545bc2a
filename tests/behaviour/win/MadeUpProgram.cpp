#include "MadeUpProgram.h"

// windres compiled each script into a program of its own.
std::string madeUpProgram(const std::string& name)
{
    return MADE_UP_PROGRAMS "/" + name + ".exe";
}
