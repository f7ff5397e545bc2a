#include "ElfImage.h"
#include "ElfSection.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Status = rules::ElfSectionLookup::Status;

// The wanted section is neither first nor last, so a lookup that ignores the name and takes an end
// of the table fails.
const std::vector<ElfSectionContents> sections = {
    {".text", std::string(24, '\x90')},
    {".version_info", "the resource bytes"},
    {".data", "other bytes"},
};

struct Flavour {
    const char* name;
    ElfClass elfClass;
    ElfByteOrder order;
};

// Lists the case by what it shows.
void PrintTo(const Flavour& c, std::ostream* os)
{
    *os << c.name;
}

class ElfFlavours : public testing::TestWithParam<Flavour> {
protected:
    std::string image() const { return elfImage(sections, GetParam().elfClass, GetParam().order); }
};

} // namespace

TEST_P(ElfFlavours, FindsTheNamedSectionsBytes)
{
    const std::string file = image();
    const rules::ElfSectionLookup lookup = rules::findElfSection(file, ".version_info");
    EXPECT_EQ(lookup.status, Status::Found);
    EXPECT_EQ(lookup.bytes, "the resource bytes");
    EXPECT_EQ(rules::findElfSection(file, ".data").bytes, "other bytes");
}

TEST_P(ElfFlavours, ReportsASoundFileWithoutTheSection)
{
    const std::string file = image();
    EXPECT_EQ(rules::findElfSection(file, ".rsrc").status, Status::NoSection);
    // A name is matched whole, not by its beginning or its end.
    EXPECT_EQ(rules::findElfSection(file, ".version").status, Status::NoSection);
    EXPECT_EQ(rules::findElfSection(file, "info").status, Status::NoSection);
}

TEST_P(ElfFlavours, RefusesAFileCutBeforeItsSectionTable)
{
    // The section table ends the image: one byte less cuts its last entry, though the wanted bytes
    // are still there.
    const std::string file = image();
    EXPECT_EQ(rules::findElfSection(file.substr(0, file.size() - 1), ".version_info").status, Status::NotAnImage);
}

INSTANTIATE_TEST_SUITE_P(ElfSection, ElfFlavours,
                         testing::Values(Flavour{"Bits64Little", ElfClass::Bits64, ElfByteOrder::Little},
                                         Flavour{"Bits64Big", ElfClass::Bits64, ElfByteOrder::Big},
                                         Flavour{"Bits32Little", ElfClass::Bits32, ElfByteOrder::Little},
                                         Flavour{"Bits32Big", ElfClass::Bits32, ElfByteOrder::Big}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElfSection, RefusesWhatIsNoElfFile)
{
    // Byte 4 of an ELF header holds the class and byte 5 the byte order, each 1 or 2, so 3 and 0
    // are neither.
    std::string badClass = elfImage(sections);
    badClass[4] = 3;
    std::string badOrder = elfImage(sections);
    badOrder[5] = 0;
    // The count of 4 keeps the zero byte after MZ\x90. "\x7F" is split from "ELF" because the E
    // would be read as one more hex digit.
    for (const std::string& file : {std::string(), std::string("MZ\x90\0", 4), std::string("#!/bin/sh\necho\n"),
                                    std::string("\x7F" "ELF"), badClass, badOrder})
        EXPECT_EQ(rules::findElfSection(file, ".version_info").status, Status::NotAnImage) << file;
}

TEST(ElfSection, RefusesASectionReachingPastTheFile)
{
    std::string file = elfImage({{".version_info", "abc"}});
    // The section table sits at the end; its second entry is the section,
    // whose 64-bit little-endian size lies 0x20 bytes into the entry.
    const std::size_t table = file.size() - 3 * 64;
    // This byte of the size is worth 2^32, so 3 becomes 0x100000003. A reader that kept only 32
    // bits would still see 3.
    file[table + 64 + 0x20 + 4] = '\x01';
    EXPECT_EQ(rules::findElfSection(file, ".version_info").status, Status::NotAnImage);
}
