#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rules {

// One block of a version resource before it is laid out: its key, its value
// as stored and its children. See VersionBlock.h for the layout.
struct VersionNode {
    std::u16string key;
    bool text = false;
    std::string value;            // the stored bytes; text is UTF-16LE with its terminating zero
    std::uint16_t valueLength = 0; // characters for text, counting the terminating zero; bytes otherwise
    std::vector<VersionNode> children;
};

// A block that only holds others, as StringFileInfo, a string table and
// VarFileInfo do; resource compilers mark such blocks as text.
VersionNode groupNode(std::u16string key, std::vector<VersionNode> children);

// A string item: the text up to its first zero, stored with one terminating zero.
VersionNode textNode(std::u16string key, std::u16string_view text);

VersionNode binaryNode(std::u16string key, std::string bytes);

// Lays the tree out as resource compilers do: each block's length ends with
// its last child or value, without the padding that may follow. Throws
// std::length_error when a block outgrows the 16-bit length.
std::string buildVersionResource(const VersionNode& root);

} // namespace rules
