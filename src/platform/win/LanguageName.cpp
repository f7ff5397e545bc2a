#include "LanguageName.h"

#include "SystemFunction.h"
#include "Utf16.h"

#include <algorithm>
#include <cwchar>
#include <vector>
#include <windows.h>

namespace platform {

std::string languageName(std::uint32_t language, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    using LanguageNameCall = DWORD(WINAPI*)(DWORD, LPWSTR, DWORD);
    static const auto languageNameCall = systemFunction<LanguageNameCall>(L"version.dll", "VerLanguageNameW");
    if (!languageNameCall)
        return {};
    // Windows cuts a name to a small buffer, Wine gives nothing then; asked
    // with room for any name, both give all of it, and it is cut here. The
    // count returned includes the terminating zero under Wine and not on
    // Windows; the zero itself says where the name ends on both.
    std::vector<wchar_t> name(256, L'\0');
    if (languageNameCall(language, name.data(), static_cast<DWORD>(name.size())) == 0)
        return {};
    std::string text = utf8From({name.data(), ::wcsnlen(name.data(), name.size())});
    // Cut to the buffer, never inside a character.
    std::size_t end = std::min(text.size(), bufferSize - 1);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

} // namespace platform
