#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamesearch {

// One key of Valve's KeyValues text, as Steam writes its library list and
// its games' manifests: a key with a text value, or a block of keys.
struct KeyValue {
    std::string key;
    std::string value;
    std::vector<KeyValue> children;
    bool block = false;

    // The first key of the block by that name, in any ASCII letter case as
    // Steam reads them; nothing when there is none.
    const KeyValue* find(std::string_view name) const;
};

// The first of the keys by that name, in any ASCII letter case.
const KeyValue* findKey(const std::vector<KeyValue>& keys, std::string_view name);

// Blocks nested deeper than this are taken for a broken file.
inline constexpr std::size_t KeyValueDepthLimit = 32;

// The keys at the top of the text, in its order: quoted or bare keys and
// values, braces around blocks, `//` comments, backslash escapes in quotes,
// conditions such as [$WIN32] passed over, a UTF-8 byte-order mark at the
// start too. Nothing when the text is no such
// file: an unclosed quote or block, a key without a value, a stray brace,
// control bytes, nesting beyond the limit.
std::optional<std::vector<KeyValue>> readKeyValues(std::string_view text);

} // namespace gamesearch
