/*
 * Converts between code pages, UTF-8 and UTF-16 by asking the system twice: once for the length,
 * then again to fill a string of exactly that length.
 */
#include "Utf16.h"

namespace platform {

std::wstring wideFrom(UINT codePage, DWORD flags, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // The size is always passed, so the text needs no terminating zero and the length returned
    // counts none.
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length == 0 || ::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length) != length)
        return {};
    return wide;
}

std::wstring wideFromUtf8(std::string_view utf8)
{
    return wideFrom(CP_UTF8, 0, utf8);
}

std::string utf8From(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace platform
