#include "SystemCharacterSet.h"

#include "Utf16.h"

#include <windows.h>

namespace platform {

std::optional<std::string> toSystemCharacterSet(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    const std::wstring wide = wideFrom(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
    if (wide.empty())
        return std::nullopt;
    // No best fit: a character the code page lacks is refused, never turned
    // into a look-alike such as "a" for "ā".
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length =
        ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, nullptr,
                              &usedDefault)
            != length
        || usedDefault)
        return std::nullopt;
    return bytes;
}

std::string fromSystemCharacterSet(std::string_view bytes)
{
    return utf8From(wideFrom(CP_ACP, 0, bytes));
}

} // namespace platform
