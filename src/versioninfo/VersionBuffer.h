#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rules {

// The block the version calls hand a program: the resource as stored, then
// room where the single-byte query puts the text it converts, as the Windows
// calls of the single-byte character set keep it. Converted text takes one
// byte for each UTF-16 unit, so a value at offset o of the resource has its
// place at resource length + o / 2, and no two values share bytes.

// How big a block must be for a resource of this length.
std::size_t versionBufferSize(std::size_t resourceLength);

// Fills the block with as much of the resource as it holds with room for
// the text, the rest with zero bytes. A shortened copy gets its root length
// shortened too, so no query reads past what was copied.
void fillVersionBuffer(std::string_view resource, std::span<char> buffer);

struct QueriedValue {
    std::size_t offset = 0;   // where the value starts in the block
    std::uint32_t length = 0; // characters for text, counting the terminating zero; bytes otherwise
};

// The value at the path (see findVersionValue) with text converted to
// Windows-1252. Nothing when the path leads nowhere or a value that is not
// text lies partly outside its block.
std::optional<QueriedValue> queryVersionBuffer(std::span<char> buffer, std::string_view path);

} // namespace rules
