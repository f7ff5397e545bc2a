#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace platform {

// Text in a code page as Windows' own UTF-16; empty when a step fails (with
// MB_ERR_INVALID_CHARS, also for bytes that are no text in that page).
std::wstring wideFrom(UINT codePage, DWORD flags, std::string_view bytes);
std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8From(std::wstring_view wide);

} // namespace platform
