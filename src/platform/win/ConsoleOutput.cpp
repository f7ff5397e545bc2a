/*
 * Writes a text to the standard output the program was given, or to the console of the program
 * that started it. A console takes UTF-16, a file or pipe the bytes as they are. A failed write is
 * reported on standard error and answered with false.
 */
#include "ConsoleOutput.h"

#include "Placed.h"

#include "SystemMessage.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {

bool printToConsole(const rules::Words& words, const std::string& text)
{
    // A program for the windows subsystem gets a standard output only when
    // it is redirected; a command prompt's console must be joined instead.
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
        output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    // Having nowhere to write counts as success, so false always means that a write fell short.
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return true;
    DWORD mode = 0;
    DWORD written = 0;
    bool whole = false;
    // GetConsoleMode succeeds only for a console, which tells it from a redirected output.
    if (::GetConsoleMode(output, &mode)) {
        const std::wstring wide = wideFromUtf8(text);
        whole = ::WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)
                && written == wide.size();
    } else {
        whole = ::WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
                && written == text.size();
    }
    if (whole)
        return true;
    // Read before the message is built, as later system calls may replace the error.
    const DWORD error = ::GetLastError();
    const std::string message =
        rules::placed(words.text("bunkwick: could not write to standard output: %1$s"), {systemMessage(words, error)})
        + "\r\n";
    HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
    if (errors != nullptr && errors != INVALID_HANDLE_VALUE)
        ::WriteFile(errors, message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
    return false;
}

} // namespace platform
