/*
 * Reads version resources in place. `readBlock` checks one block against the limit its parent
 * sets, and `findChild` steps through siblings with it, so a path lookup descends one key at a
 * time and never leaves the enclosing block. Offsets count from the start of the resource, which
 * must therefore be the start of the view.
 */
#include "VersionBlock.h"

#include "ByteOrder.h"
#include "Cp1252.h"

#include <algorithm>
#include <string>

namespace rules {
namespace {

constexpr std::size_t headerSize = 6; // wLength, wValueLength, wType
constexpr std::uint16_t textType = 1;

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays.
constexpr std::size_t alignUp(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

struct Block {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t keyBegin = 0;
    std::size_t keyChars = 0;
    std::size_t childrenBegin = 0;
    VersionValue value;
};

// The block at `begin`, which must end by `limit`.
std::optional<Block> readBlock(std::string_view resource, std::size_t begin, std::size_t limit)
{
    if (limit > resource.size() || begin > limit || limit - begin < headerSize)
        return std::nullopt;
    const std::size_t length = readLe16(resource, begin);
    if (length < headerSize || length > limit - begin)
        return std::nullopt;
    Block block;
    block.begin = begin;
    block.end = begin + length;
    block.keyBegin = begin + headerSize;
    std::size_t at = block.keyBegin;
    // A character is read only if both its bytes lie inside the block.
    while (at + 2 <= block.end && readLe16(resource, at) != 0)
        at += 2;
    if (at + 2 > block.end)
        return std::nullopt; // the key runs out of its block
    block.keyChars = (at - block.keyBegin) / 2;

    block.value.length = readLe16(resource, begin + 2);
    block.value.text = readLe16(resource, begin + 4) == textType;
    // With a root key of 15 characters, the key starts at 6, its zero at 36, and the value at 38
    // rounded up to 40; a value of 52 bytes puts the children at 92. A block that ends right after
    // its key has no padding, so the offset is held to the end, or the subtraction below would
    // wrap.
    block.value.offset = std::min(alignUp(at + 2), block.end);
    const std::size_t stored = block.value.text ? std::size_t{block.value.length} * 2 : block.value.length;
    // A compiler may store a length the block cannot hold; what lies
    // beyond the block belongs to someone else.
    block.value.size = std::min(stored, block.end - block.value.offset);
    // May lie past the block's end, which simply means there are no children.
    block.childrenBegin = alignUp(block.value.offset + block.value.size);
    return block;
}

bool keyEquals(std::string_view resource, const Block& block, std::string_view name)
{
    // UTF-16 units can be counted against bytes because Windows-1252 has one byte for each
    // character.
    if (block.keyChars != name.size())
        return false;
    const auto fold = [](char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const std::u32string wanted = decodeCp1252(name);
    for (std::size_t i = 0; i < block.keyChars; ++i) {
        if (fold(readLe16(resource, block.keyBegin + 2 * i)) != fold(wanted[i]))
            return false;
    }
    return true;
}

std::optional<Block> findChild(std::string_view resource, const Block& parent, std::string_view name)
{
    std::size_t at = parent.childrenBegin;
    while (at < parent.end) {
        const std::optional<Block> child = readBlock(resource, at, parent.end);
        // A malformed child ends the search even if a later one would match, as only its length
        // tells where the next one starts.
        if (!child)
            return std::nullopt;
        if (keyEquals(resource, *child, name))
            return child;
        // Always moves forward, since `readBlock` accepts no length below the 6 bytes of the
        // header.
        at = alignUp(child->end);
    }
    return std::nullopt;
}

} // namespace

std::optional<VersionValue> findVersionValue(std::string_view resource, std::string_view path)
{
    std::optional<Block> block = readBlock(resource, 0, resource.size());
    while (block && !path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        // Empty names are skipped, so a leading, doubled or trailing backslash stays at the same
        // block.
        if (!name.empty())
            block = findChild(resource, *block, name);
    }
    if (!block)
        return std::nullopt;
    return block->value;
}

std::uint32_t firstTranslation(std::string_view value)
{
    // Clears the lowest bit of the size to drop an odd last byte. The bytes 09 0C E4 04 give
    // 0x0C0904E4; without the last one the result is 0x0C090000.
    const std::string_view words = value.substr(0, value.size() & ~std::size_t{1});
    if (words.size() < 2)
        return 0;
    const std::uint32_t language = readLe16(words, 0);
    const std::uint32_t codePage = words.size() >= 4 ? readLe16(words, 2) : 0;
    return language << 16 | codePage;
}

std::string stringTableKey(std::uint32_t translation)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string key(8, '0');
    // Takes the highest four bits first: the shift runs from 28 down to 0.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = digits[(translation >> (28 - 4 * i)) & 0xF];
    return key;
}

std::optional<std::size_t> versionResourceLength(std::string_view bytes)
{
    const std::optional<Block> root = readBlock(bytes, 0, bytes.size());
    if (!root || root->keyChars != VersionInfoKey.size())
        return std::nullopt;
    for (std::size_t i = 0; i < root->keyChars; ++i) {
        // Compared exactly, unlike the keys of a path, where letter case does not count.
        if (readLe16(bytes, root->keyBegin + 2 * i) != VersionInfoKey[i])
            return std::nullopt;
    }
    return root->end;
}

} // namespace rules
