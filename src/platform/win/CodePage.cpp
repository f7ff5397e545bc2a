#include "CodePage.h"

#include "Utf16.h"

#include <windows.h>

#include <algorithm>

namespace platform {

std::string CodePage::name() const
{
    CPINFOEXW info{};
    if (!::GetCPInfoExW(m_number, 0, &info))
        return {};
    // Windows writes the number in front, "1251  (ANSI - Cyrillic)", where
    // Wine gives the name alone; the caller says the number itself.
    std::wstring_view name = info.CodePageName;
    const std::size_t afterNumber = name.find_first_not_of(L"0123456789");
    if (afterNumber > 0 && afterNumber != std::wstring_view::npos) {
        name.remove_prefix(afterNumber);
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(L' ')));
        if (name.size() >= 2 && name.front() == L'(' && name.back() == L')')
            name = name.substr(1, name.size() - 2);
    }
    return utf8From(name);
}

std::optional<std::string> CodePage::encode(std::string_view utf8) const
{
    if (utf8.empty())
        return std::string();
    const std::wstring wide = wideFrom(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
    if (wide.empty())
        return std::nullopt;
    // No best fit: a character the code page lacks is refused, never turned
    // into a look-alike such as "a" for "ā". UTF-8 knows no default
    // character, so there a character fails as invalid instead.
    const bool utf8Page = m_number == CP_UTF8;
    const DWORD flags = utf8Page ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    BOOL* const usedDefaultPointer = utf8Page ? nullptr : &usedDefault;
    const int length =
        ::WideCharToMultiByte(m_number, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultPointer);
    if (length == 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(m_number, flags, wide.data(), size, bytes.data(), length, nullptr, usedDefaultPointer)
            != length
        || usedDefault)
        return std::nullopt;
    return bytes;
}

std::string CodePage::decode(std::string_view bytes) const
{
    return utf8From(wideFrom(m_number, 0, bytes));
}

} // namespace platform
