/*
 * Builds integers from bytes and takes them apart by shifting, so the result does not depend on
 * the byte order of the machine. The append functions grow a string, while writeLe16 overwrites
 * two bytes that must already be there.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rules {

// Unsigned integers as files store them, in either byte order. Readers take
// bounds the caller has checked.

inline std::uint64_t readUnsigned(std::string_view bytes, std::size_t offset, std::size_t width, bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Takes the most significant byte first in either order: the little-endian bytes 34 12 are
        // read as 12, then 34, and give 0x1234.
        const std::size_t at = bigEndian ? offset + i : offset + width - 1 - i;
        // Without the cast a byte from 0x80 up could be sign-extended and overwrite the bits
        // gathered so far.
        value = (value << 8) | static_cast<unsigned char>(bytes[at]);
    }
    return value;
}

inline std::uint16_t readLe16(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(readUnsigned(bytes, offset, 2, false));
}

inline std::uint32_t readLe32(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(readUnsigned(bytes, offset, 4, false));
}

inline void appendLe16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

inline void appendLe32(std::string& out, std::uint32_t value)
{
    appendLe16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendLe16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void writeLe16(char* at, std::uint16_t value)
{
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

} // namespace rules
