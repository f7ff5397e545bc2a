#include "SystemMessage.h"

#include "Placed.h"
#include "Utf16.h"

#include <array>

namespace platform {

std::string systemMessage(const rules::Words& words, DWORD error)
{
    // In UTF-16, so that a text in the system's language keeps its letters
    // whatever the ANSI code page.
    std::array<wchar_t, 512> text{};
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    text.data(), static_cast<DWORD>(text.size()), nullptr);
    // Windows ends its texts with a line break, which the message box adds.
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n'))
        --length;
    if (length == 0)
        return rules::placed(words.text("Windows error %1$s."), {std::to_string(error)});
    return utf8From({text.data(), length});
}

} // namespace platform
