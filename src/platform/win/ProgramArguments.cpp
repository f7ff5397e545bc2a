#include "ProgramArguments.h"

#include "Utf16.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

std::vector<std::string> programArguments(int, char*[])
{
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(utf8From(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

} // namespace platform
