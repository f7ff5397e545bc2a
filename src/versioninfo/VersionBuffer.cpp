/*
 * Keeps a resource and its converted texts in one block of memory. Filling must come before
 * querying, as a query takes the resource's length from the first two bytes and places the text
 * after it. Queries write only behind the resource, so they can be repeated.
 */
#include "VersionBuffer.h"

#include "ByteOrder.h"
#include "Cp1252.h"
#include "VersionBlock.h"

#include <algorithm>
#include <string>

namespace rules {

std::size_t versionBufferSize(std::size_t resourceLength)
{
    return 2 * resourceLength;
}

void fillVersionBuffer(std::string_view resource, std::span<char> buffer)
{
    std::fill(buffer.begin(), buffer.end(), '\0');
    // Only half the block is for the resource: a block of 120 bytes keeps 60 of a 100-byte
    // resource, and the root length becomes 60.
    const std::size_t kept = std::min(resource.size(), buffer.size() / 2);
    std::copy_n(resource.begin(), kept, buffer.begin());
    if (kept < resource.size() && kept >= 2)
        writeLe16(buffer.data(), static_cast<std::uint16_t>(std::min<std::size_t>(kept, 0xFFFF)));
}

std::optional<QueriedValue> queryVersionBuffer(std::span<char> buffer, std::string_view path)
{
    if (buffer.size() < 2)
        return std::nullopt;
    const std::size_t resourceLength = std::min<std::size_t>(readLe16({buffer.data(), 2}, 0), buffer.size());
    const std::string_view resource(buffer.data(), resourceLength);
    const std::optional<VersionValue> value = findVersionValue(resource, path);
    if (!value)
        return std::nullopt;
    if (!value->text) {
        // Numbers cut short would read as other numbers; text cut short at
        // the end of its block still reads as what it says.
        if (value->size < value->length)
            return std::nullopt;
        return QueriedValue{value->offset, value->length};
    }

    const std::size_t units = std::min<std::size_t>(value->length, value->size / 2);
    // In a 100-byte resource, a text at offset 40 with 5 units goes to bytes 120 to 124.
    const std::size_t converted = resourceLength + value->offset / 2;
    // A block too small for the text gives nothing rather than a shortened text.
    if (converted + units > buffer.size())
        return std::nullopt;
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i)
        text[i] = static_cast<char16_t>(readLe16(resource, value->offset + 2 * i));
    const std::string bytes = cp1252FromUtf16(text);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + static_cast<std::ptrdiff_t>(converted));
    return QueriedValue{converted, static_cast<std::uint32_t>(units)};
}

} // namespace rules
