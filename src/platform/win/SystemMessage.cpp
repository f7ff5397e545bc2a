#include "SystemMessage.h"

#include <array>

namespace platform {

std::string systemMessage(DWORD error)
{
    std::array<char, 512> text{};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    text.data(), static_cast<DWORD>(text.size()), nullptr);
    // Windows ends its texts with a line break, which the message box adds.
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n'))
        --length;
    if (length == 0)
        return "Windows error " + std::to_string(error) + ".";
    return std::string(text.data(), length);
}

} // namespace platform
