/*
 * Builds an ELF image in memory from named sections, in either word size and byte order. The
 * section contents and their names are laid out first, then the table of section headers, since
 * that table needs their offsets. The ELF header needs the table's offset in turn, so it is
 * written last, into room kept for it at the front.
 */
#include "ElfImage.h"

#include <cstdint>

namespace {

class Writer {
public:
    explicit Writer(bool bigEndian) : m_bigEndian(bigEndian) {}

    void put(std::uint64_t value, std::size_t width)
    {
        // Big-endian puts the highest byte first: 0x0102 in two bytes gives 01 02, and
        // little-endian gives 02 01. The width must not exceed 8, the size of the value.
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t shift = 8 * (m_bigEndian ? width - 1 - i : i);
            m_bytes.push_back(static_cast<char>(value >> shift & 0xFF));
        }
    }
    void append(const std::string& bytes) { m_bytes += bytes; }
    // Would cut bytes off if given less than the present size; the callers only round up or fill a
    // header.
    void padTo(std::size_t size) { m_bytes.resize(size, '\0'); }
    std::size_t size() const { return m_bytes.size(); }
    std::string take() { return std::move(m_bytes); }

private:
    bool m_bigEndian;
    std::string m_bytes;
};

} // namespace

std::string elfImage(const std::vector<ElfSectionContents>& sections, ElfClass elfClass, ElfByteOrder order)
{
    const bool wide = elfClass == ElfClass::Bits64;
    const std::size_t word = wide ? 8 : 4;
    const std::size_t headerSize = wide ? 64 : 52;
    const std::size_t entrySize = wide ? 64 : 40;
    constexpr std::uint32_t progBits = 1, stringTable = 3;

    // Section 0 is the null section, then the given ones, then the names.
    std::string names(1, '\0');
    // Offsets into the names, where 0 is the empty name. With .text first, it gets 1 and the next
    // section 7.
    std::vector<std::size_t> nameOffsets;
    for (const auto& section : sections) {
        nameOffsets.push_back(names.size());
        names += section.name + '\0';
    }
    const std::size_t namesName = names.size();
    names += std::string(".shstrtab") + '\0';

    Writer out(order == ElfByteOrder::Big);
    out.padTo(headerSize);
    std::vector<std::size_t> offsets;
    for (const auto& section : sections) {
        offsets.push_back(out.size());
        out.append(section.bytes);
        // Rounds up to a multiple of 8, so 69 becomes 72. The section header still records the
        // size without the padding.
        out.padTo((out.size() + 7) / 8 * 8);
    }
    const std::size_t namesOffset = out.size();
    out.append(names);
    out.padTo((out.size() + 7) / 8 * 8);
    const std::size_t table = out.size();

    const auto sectionHeader = [&](std::size_t name, std::uint32_t type, std::size_t offset, std::size_t size) {
        out.put(name, 4);
        out.put(type, 4);
        out.put(0, word); // flags
        out.put(0, word); // address
        out.put(offset, word);
        out.put(size, word);
        out.put(0, 4); // link
        out.put(0, 4); // info
        out.put(1, word); // alignment
        out.put(0, word); // entry size
    };
    sectionHeader(0, 0, 0, 0);
    for (std::size_t i = 0; i < sections.size(); ++i)
        sectionHeader(nameOffsets[i], progBits, offsets[i], sections[i].bytes.size());
    sectionHeader(namesName, stringTable, namesOffset, names.size());

    std::string image = out.take();
    Writer header(order == ElfByteOrder::Big);
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape.
    header.append(std::string("\x7F" "ELF", 4));
    header.put(wide ? 2 : 1, 1);
    header.put(order == ElfByteOrder::Big ? 2 : 1, 1);
    header.put(1, 1); // ELF version
    header.padTo(16);
    header.put(2, 2); // an executable
    header.put(wide ? 62 : 3, 2); // x86-64 or i386
    header.put(1, 4);
    header.put(0, word); // entry
    header.put(0, word); // program headers
    header.put(table, word);
    header.put(0, 4); // flags
    header.put(headerSize, 2);
    header.put(wide ? 56 : 32, 2);
    header.put(0, 2);
    header.put(entrySize, 2);
    // Two given sections make 4, with the null section and the names, and the names have index 3.
    header.put(sections.size() + 2, 2);
    header.put(sections.size() + 1, 2); // the names come last
    const std::string head = header.take();
    // The header fills exactly the 64 or 52 bytes kept for it, so no recorded offset moves.
    image.replace(0, head.size(), head);
    return image;
}
