/*
 * Builds a version resource from a tree of nodes. The helper functions make nodes whose stored
 * value length suits their kind, and `appendBlock` writes them depth first into one string,
 * filling in each block's length afterwards. Values and blocks that do not fit the 16-bit length
 * fields throw `std::length_error`.
 */
#include "VersionNode.h"

#include "ByteOrder.h"

#include <limits>
#include <stdexcept>

namespace rules {
namespace {

void padToFour(std::string& out)
{
    while (out.size() % 4 != 0)
        out.push_back('\0');
}

void appendUtf16(std::string& out, std::u16string_view text)
{
    for (char16_t unit : text)
        appendLe16(out, unit);
    appendLe16(out, 0);
}

// Offsets are counted from the start of the resource, so `out` holds
// nothing but the resource.
void appendBlock(std::string& out, const VersionNode& node)
{
    const std::size_t begin = out.size();
    appendLe16(out, 0); // the length, known once the children are written
    appendLe16(out, node.valueLength);
    appendLe16(out, node.text ? 1 : 0);
    appendUtf16(out, node.key);
    // A block with neither value nor children ends right after its key, without padding.
    if (!node.value.empty() || !node.children.empty())
        padToFour(out);
    out += node.value;
    for (const VersionNode& child : node.children) {
        // Padding goes before a child, so it counts in the parent's length but not in the previous
        // child's: a child of 18 bytes at offset 0x40 is followed by 2 zero bytes.
        padToFour(out);
        appendBlock(out, child);
    }
    const std::size_t length = out.size() - begin;
    if (length > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a version resource block is longer than 65535 bytes");
    // The position is kept as an offset because appending may move the string's memory.
    writeLe16(out.data() + begin, static_cast<std::uint16_t>(length));
}

} // namespace

VersionNode groupNode(std::u16string key, std::vector<VersionNode> children)
{
    return {std::move(key), true, {}, 0, std::move(children)};
}

VersionNode textNode(std::u16string key, std::u16string_view text)
{
    // A zero inside the text would end it for a reader, so the rest is dropped.
    text = text.substr(0, text.find(u'\0'));
    VersionNode node{std::move(key), true, {}, 0, {}};
    if (text.size() + 1 > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a version resource string is longer than 65534 characters");
    appendUtf16(node.value, text);
    // Counts characters with the terminating zero, not bytes: "1.0" is stored as 4 and takes 8
    // bytes.
    node.valueLength = static_cast<std::uint16_t>(text.size() + 1);
    return node;
}

VersionNode binaryNode(std::u16string key, std::string bytes)
{
    if (bytes.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a version resource value is longer than 65535 bytes");
    const auto length = static_cast<std::uint16_t>(bytes.size());
    return {std::move(key), false, std::move(bytes), length, {}};
}

std::string buildVersionResource(const VersionNode& root)
{
    std::string out;
    appendBlock(out, root);
    return out;
}

} // namespace rules
