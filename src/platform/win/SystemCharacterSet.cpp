#include "SystemCharacterSet.h"

#include "Utf16.h"

namespace platform {

std::string fromSystemCharacterSet(std::string_view bytes)
{
    // The version calls are asked in UTF-16 and give UTF-8, so that every
    // character of the resource survives whatever the ANSI code page. A
    // value cut at its longest may end inside a character, which then goes.
    std::size_t lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead > 0) {
        const auto first = static_cast<unsigned char>(bytes[lead - 1]);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (bytes.size() - (lead - 1) < length)
            bytes = bytes.substr(0, lead - 1);
    }
    // Bytes that are no UTF-8 at all come out as replacement characters.
    return utf8From(wideFrom(CP_UTF8, 0, bytes));
}

} // namespace platform
