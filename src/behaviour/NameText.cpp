#include "NameText.h"

#include "Cp1252.h"

namespace {

std::string utf8Of(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Windows-1252 reaches no further than the basic plane.
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

} // namespace

std::optional<std::string> nameBytes(std::string_view utf8)
{
    // A character without a byte comes out as '?', and then does not come
    // back as it went in.
    std::string bytes = rules::cp1252FromUtf8(utf8);
    if (nameText(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

std::string nameText(std::string_view bytes)
{
    return utf8Of(rules::decodeCp1252(bytes));
}
