#include "LongPath.h"

#include "Utf16.h"

#include <windows.h>

namespace platform {

std::wstring widePath(std::string_view utf8)
{
    std::wstring path = wideFromUtf8(utf8);
    constexpr std::size_t longFrom = MAX_PATH - 12;
    if (path.size() < longFrom || path.starts_with(L"\\\\?\\"))
        return path;
    // The \\?\ form is taken as it is: separators, "." and ".." are resolved
    // here, as the ordinary form would have them.
    std::wstring full(::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = full.empty() ? 0 : ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()),
                                                                full.data(), nullptr);
    if (length == 0 || length >= full.size())
        return path;
    full.resize(length);
    if (full.starts_with(L"\\\\.\\"))
        return full;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

} // namespace platform
