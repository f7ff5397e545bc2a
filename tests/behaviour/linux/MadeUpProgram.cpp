#include "MadeUpProgram.h"

#include "ScratchFiles.h"

// The build wrote the scripts; the resource compiled from one goes into an
// ELF section, where the Linux build keeps its own.
std::string madeUpProgram(const std::string& name)
{
    return executableWithVersionScript("behaviour-" + name + ".elf",
                                       readTestFile(MADE_UP_PROGRAMS "/" + name + ".rc"));
}
