#include "ProgramArguments.h"

#include "CommandLineArguments.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {

std::vector<std::string> programArguments(int, char*[])
{
    // Split here rather than by the shell's CommandLineToArgvW, whose
    // library would otherwise be loaded at every start for this alone.
    return rules::commandLineArguments(utf8From(::GetCommandLineW()));
}

} // namespace platform
