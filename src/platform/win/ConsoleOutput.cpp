#include "ConsoleOutput.h"

#include "Utf16.h"

#include <windows.h>

namespace platform {

void printToConsole(const std::string& text)
{
    // A program for the windows subsystem gets a standard output only when
    // it is redirected; a command prompt's console must be joined instead.
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
        output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    if (::GetConsoleMode(output, &mode)) {
        const std::wstring wide = wideFromUtf8(text);
        DWORD written = 0;
        ::WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    DWORD written = 0;
    ::WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace platform
