/*
 * Looks up a section of an ELF image by name without copying it: the result is a view into the
 * caller's bytes and lives no longer than they do. The identification bytes choose layout and byte
 * order, the file header then gives the section table, and the table gives the section that holds
 * the names. Bounds are checked once for the header and once for the whole table, so the reader's
 * own methods rely on that order.
 */
#include "ElfSection.h"

#include "ByteOrder.h"

#include <cstdint>
#include <optional>

namespace rules {
namespace {

constexpr std::string_view elfMagic = "\x7F" "ELF";
constexpr std::uint32_t noBitsType = 8; // SHT_NOBITS

// Where the class puts the fields this lookup needs.
struct ElfLayout {
    std::size_t word;          // width of addresses and offsets
    std::size_t headerSize;    // of the file header
    std::size_t sectionTable;  // e_shoff
    std::size_t entrySizeAt;   // e_shentsize; e_shnum and e_shstrndx follow
    std::size_t entrySize;     // of a section header
    std::size_t offsetAt;      // sh_offset within a section header; sh_size follows
};

constexpr ElfLayout elf32{4, 52, 0x20, 0x2E, 40, 0x10};
constexpr ElfLayout elf64{8, 64, 0x28, 0x3A, 64, 0x18};

struct Section {
    std::uint32_t nameOffset = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

class ElfReader {
public:
    ElfReader(std::string_view image, const ElfLayout& layout, bool bigEndian)
        : m_image(image), m_layout(layout), m_bigEndian(bigEndian)
    {
    }

    std::uint64_t read(std::size_t offset, std::size_t width) const
    {
        return readUnsigned(m_image, offset, width, m_bigEndian);
    }

    // The section header at the index, when the table holds it.
    std::optional<Section> section(std::uint64_t tableOffset, std::size_t index, std::size_t count) const
    {
        if (index >= count)
            return std::nullopt;
        // Not checked against the image here: the caller has made sure that the table's `count`
        // entries lie inside it. In a 64-bit file with the table at 1000, entry 2 starts at 1000 +
        // 2 * 64 = 1128.
        const std::uint64_t at = tableOffset + index * m_layout.entrySize;
        Section s;
        s.nameOffset = static_cast<std::uint32_t>(read(at, 4));
        s.type = static_cast<std::uint32_t>(read(at + 4, 4));
        s.offset = read(at + m_layout.offsetAt, m_layout.word);
        s.size = read(at + m_layout.offsetAt + m_layout.word, m_layout.word);
        return s;
    }

    // The section's bytes, when they lie inside the file.
    std::optional<std::string_view> contents(const Section& s) const
    {
        // Tested before the bounds, since the offset and size of such a section describe no bytes
        // in the file.
        if (s.type == noBitsType)
            return std::string_view{};
        // Compared by subtraction, as a huge 64-bit offset plus size could wrap round and seem to
        // fit; the first test keeps the subtraction from wrapping.
        if (s.offset > m_image.size() || s.size > m_image.size() - s.offset)
            return std::nullopt;
        return m_image.substr(static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.size));
    }

private:
    std::string_view m_image;
    const ElfLayout& m_layout;
    bool m_bigEndian;
};

} // namespace

ElfSectionLookup findElfSection(std::string_view image, std::string_view name)
{
    using Status = ElfSectionLookup::Status;
    constexpr std::size_t classAt = 4, orderAt = 5;
    if (image.size() < 6 || image.substr(0, 4) != elfMagic)
        return {};
    const char elfClass = image[classAt], order = image[orderAt];
    if ((elfClass != 1 && elfClass != 2) || (order != 1 && order != 2))
        return {};
    const ElfLayout& layout = elfClass == 1 ? elf32 : elf64;
    // Covers every header read below: the last field ends at 0x2E + 6 = 52 in a 32-bit file and at
    // 0x3A + 6 = 64 in a 64-bit one.
    if (image.size() < layout.headerSize)
        return {};
    const ElfReader elf(image, layout, order == 2);

    const std::uint64_t table = elf.read(layout.sectionTable, layout.word);
    const std::size_t entrySize = static_cast<std::size_t>(elf.read(layout.entrySizeAt, 2));
    const std::size_t count = static_cast<std::size_t>(elf.read(layout.entrySizeAt + 2, 2));
    const std::size_t namesIndex = static_cast<std::size_t>(elf.read(layout.entrySizeAt + 4, 2));
    // Answered before the table is checked, because a file without sections may give an entry size
    // of 0, which the next test would refuse.
    if (count == 0)
        return {Status::NoSection, {}};
    // The product cannot overflow: both factors come from 16-bit fields, and the entry size has
    // just been found to be 40 or 64.
    if (entrySize != layout.entrySize || table > image.size() || count * entrySize > image.size() - table)
        return {};

    const std::optional<Section> namesSection = elf.section(table, namesIndex, count);
    const std::optional<std::string_view> names = namesSection ? elf.contents(*namesSection) : std::nullopt;
    if (!names)
        return {};
    for (std::size_t i = 0; i < count; ++i) {
        const Section s = *elf.section(table, i, count);
        // A name that starts outside the name table skips this section only; the others can still
        // match.
        if (s.nameOffset >= names->size())
            continue;
        const std::string_view rest = names->substr(s.nameOffset);
        // The name must match whole and have its terminating zero inside the table, so a name cut
        // off by the table's end matches nothing.
        if (rest.substr(0, rest.find('\0')) != name || rest.find('\0') == std::string_view::npos)
            continue;
        const std::optional<std::string_view> bytes = elf.contents(s);
        if (!bytes)
            return {};
        return {Status::Found, *bytes};
    }
    return {Status::NoSection, {}};
}

} // namespace rules
