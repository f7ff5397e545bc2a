#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A .mo catalogue written by hand, laid out as msgfmt lays it out without a
// hash table: the header, the table of English texts, the table of
// translations, then the texts, each followed by a zero. The entries are
// written in the order given, which a catalogue keeps sorted.
struct MadeUpMo {
    static constexpr std::size_t originalsAt = 28;

    std::vector<std::pair<std::string, std::string>> entries;
    bool bigEndian = false;
    std::uint32_t revision = 0;

    std::size_t translationsAt() const { return originalsAt + 8 * entries.size(); }

    void put(std::string& bytes, std::size_t at, std::uint32_t value) const
    {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
        }
    }

    std::string bytes() const
    {
        std::string out(translationsAt() + 8 * entries.size(), '\0');
        put(out, 0, 0x950412de);
        put(out, 4, revision);
        put(out, 8, static_cast<std::uint32_t>(entries.size()));
        put(out, 12, originalsAt);
        put(out, 16, static_cast<std::uint32_t>(translationsAt()));
        for (int table = 0; table < 2; ++table) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string& text = table == 0 ? entries[i].first : entries[i].second;
                const std::size_t at = (table == 0 ? originalsAt : translationsAt()) + 8 * i;
                put(out, at, static_cast<std::uint32_t>(text.size()));
                put(out, at + 4, static_cast<std::uint32_t>(out.size()));
                out += text;
                out += '\0';
            }
        }
        return out;
    }
};
