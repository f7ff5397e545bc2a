/*
 * Turns UTF-8 into code points and back; decodeUtf8 lends its position to nextUtf8, which moves it
 * past what was read.
 */
#include "Utf8.h"

namespace rules {
namespace {

char32_t nextUtf8(std::string_view utf8, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead < 0x80)
        return lead;
    // The position is already past the lead byte, and failing here or below leaves it there, so
    // the bytes after it are tried as leads themselves. The length test keeps the loop from
    // reading past the end.
    if (lead < 0xC0 || lead >= 0xF8 || i + extra > utf8.size())
        return 0xFFFD;
    // The mask keeps the lead's own bits: 0xC3 0xA9 leaves 3, and 3 shifted by six with 0x29 added
    // is 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto follow = static_cast<unsigned char>(utf8[i + k]);
        if ((follow & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (follow & 0x3F);
    }
    i += extra;
    return c;
}

} // namespace

std::u32string decodeUtf8(std::string_view utf8)
{
    std::u32string text;
    // No code point takes less than one byte, so this is room enough.
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        text.push_back(nextUtf8(utf8, i));
    return text;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

} // namespace rules
