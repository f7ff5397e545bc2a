/*
 * Recognises Wine by a function its ntdll exports and has Wine's kernel32 translate Windows paths.
 * Both functions are looked up at run time, once, so the program also starts where they do not
 * exist.
 */
#include "WineHost.h"

#include "SystemFunction.h"
#include "Utf16.h"

namespace platform {

bool runsUnderWine()
{
    using VersionCall = const char*(CDECL*)();
    static const bool underWine = systemFunction<VersionCall>(L"ntdll.dll", "wine_get_version") != nullptr;
    return underWine;
}

std::optional<std::string> linuxPathOf(const std::string& windowsPath)
{
    // Wine's kernel32 gives the path in the Linux locale's bytes, in memory
    // of the process heap.
    using UnixNameCall = char*(CDECL*)(LPCWSTR);
    static const auto unixName = systemFunction<UnixNameCall>(L"kernel32.dll", "wine_get_unix_file_name");
    if (!unixName)
        return std::nullopt;
    const std::wstring wide = wideFromUtf8(windowsPath);
    // Without a buffer the call counts the terminating zero, with one it does not: a path of 10
    // characters gives 11 here and 10 below. Hence a second result of 11 or more means it did not
    // fit.
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return std::nullopt;
    std::wstring full(length, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length)
        return std::nullopt;
    full.resize(written);
    char* const path = unixName(full.c_str());
    if (!path)
        return std::nullopt;
    std::string linuxPath(path);
    ::HeapFree(::GetProcessHeap(), 0, path);
    return linuxPath;
}

} // namespace platform
