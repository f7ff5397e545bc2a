// Hands arbitrary bytes to the reader of Valve's KeyValues text, as the
// search reads a libraryfolders.vdf and an appmanifest_*.acf, and asks what
// the search asks. Beyond any memory fault or undefined behaviour, a find
// is a tree the reader promises never to give: nesting beyond its limit, a
// block with a value or a plain key with children, an empty library path,
// an app number that is no number, or a text read differently once a
// byte-order mark is put in front of it.

#include "KeyValue.h"
#include "SteamLibraries.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gamesearch::KeyValue;

void checkShape(const std::vector<KeyValue>& keys, std::size_t depth)
{
    for (const KeyValue& key : keys) {
        if (key.block) {
            if (depth + 1 > gamesearch::KeyValueDepthLimit || !key.value.empty())
                std::abort();
            checkShape(key.children, depth + 1);
        } else if (!key.children.empty()) {
            std::abort();
        }
    }
}

bool same(const std::vector<KeyValue>& a, const std::vector<KeyValue>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const KeyValue& x, const KeyValue& y) {
        return x.key == y.key && x.value == y.value && x.block == y.block && same(x.children, y.children);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<KeyValue>> file = gamesearch::readKeyValues(text);

    // The same text with the mark in front reads the same; a text that
    // has one already keeps the second as text, as it would be anywhere.
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (!text.starts_with(mark)) {
        const std::optional<std::vector<KeyValue>> marked = gamesearch::readKeyValues(std::string(mark) + std::string(text));
        if (file.has_value() != marked.has_value() || (file && !same(*file, *marked)))
            std::abort();
    }
    if (!file)
        return 0;
    checkShape(*file, 0);

    for (const std::string& path : gamesearch::steamLibraryPaths(*file))
        if (path.empty())
            std::abort();
    // The folder name the manifest itself gives, as a copy of that name
    // would be matched against it.
    const KeyValue* state = gamesearch::findKey(*file, "AppState");
    const KeyValue* folder = state ? state->find("installdir") : nullptr;
    if (const auto appId = gamesearch::manifestAppId(*file, folder ? folder->value : std::string_view("SH3"))) {
        if (appId->empty() || !std::all_of(appId->begin(), appId->end(), [](char c) { return c >= '0' && c <= '9'; }))
            std::abort();
    }
    return 0;
}
