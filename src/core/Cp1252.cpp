/*
 * Converts between Unicode text and single bytes of code page 1252. Decoding sends bytes 0x80 to
 * 0x9F through a table and keeps every other number; encoding searches the same table backwards,
 * so the two stay inverse only while no entry repeats. The three encoders differ over a character
 * without a byte: two put '?' in its place, the third gives up the whole text.
 */
#include "Cp1252.h"

#include "Utf8.h"

#include <array>
#include <optional>

namespace rules {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char32_t, 32> upperControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t decodeByte(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? upperControlBlock[byte - 0x80] : byte;
}

std::optional<char> encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // Numbers 0x80 to 0x9F come here too: 0x81 is found at index 1 and gives byte 0x81, but 0x80
    // is no entry and has no byte, since index 0 holds 0x20AC.
    for (std::size_t i = 0; i < upperControlBlock.size(); ++i) {
        if (upperControlBlock[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

std::u32string decodeCp1252(std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text.push_back(decodeByte(static_cast<unsigned char>(byte)));
    return text;
}

std::string cp1252FromUtf8(std::string_view utf8)
{
    std::string bytes;
    for (char32_t c : decodeUtf8(utf8))
        bytes.push_back(encodeChar(c).value_or('?'));
    return bytes;
}

std::optional<std::string> encodeCp1252(std::string_view utf8)
{
    std::string bytes;
    for (char32_t c : decodeUtf8(utf8)) {
        // A broken sequence decodes to U+FFFD, which has no byte either.
        const std::optional<char> byte = encodeChar(c);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string cp1252FromUtf16(std::u16string_view utf16)
{
    std::string bytes;
    bytes.reserve(utf16.size());
    for (char16_t unit : utf16)
        bytes.push_back(encodeChar(unit).value_or('?'));
    return bytes;
}

} // namespace rules
