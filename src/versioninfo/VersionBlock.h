#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A version resource is a tree of blocks in the layout Windows resource
// compilers write (VS_VERSIONINFO): each block holds its length, the length
// of its value, whether the value is text, a zero-terminated UTF-16 key, the
// value and then its children, every part starting on a four-byte boundary
// counted from the start of the resource. All numbers are little-endian.

// The key of the root block.
inline constexpr std::u16string_view VersionInfoKey = u"VS_VERSION_INFO";

// One value found in a resource.
struct VersionValue {
    std::size_t offset = 0;     // where the value starts in the resource
    std::size_t size = 0;       // how many bytes of it lie inside its block
    std::uint16_t length = 0;   // as stored: characters for text, counting the terminating zero; bytes otherwise
    bool text = false;
};

// The value of the block at the path: keys separated by backslashes, "\"
// alone naming the root block, whose value is the fixed file information.
// Keys compare without regard to the letter case of a to z, as the Windows
// query compares them. Nothing when the path leads nowhere or the resource
// is malformed on the way.
std::optional<VersionValue> findVersionValue(std::string_view resource, std::string_view path);

// The translation a Translation value starts with: the first 16-bit word,
// the language, in the upper half, the second, the code page, in the lower.
// A value shorter than one word gives 0, an odd last byte is not read, and a
// missing code page is 0.
std::uint32_t firstTranslation(std::string_view value);

// The key of the string table for a translation: eight upper-case
// hexadecimal digits, language then code page ("0C0904E4").
std::string stringTableKey(std::uint32_t translation);

// The length the root block claims, when the bytes start with a well-formed
// root block keyed VS_VERSION_INFO that fits inside them; else nothing.
std::optional<std::size_t> versionResourceLength(std::string_view bytes);

} // namespace rules
