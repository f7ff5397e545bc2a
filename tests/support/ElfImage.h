#pragma once

#include <string>
#include <vector>

// A small ELF file holding nothing but named sections, for tests of code
// that looks into executable files.
struct ElfSectionContents {
    std::string name;
    std::string bytes;
};

enum class ElfClass { Bits32, Bits64 };
enum class ElfByteOrder { Little, Big };

std::string elfImage(const std::vector<ElfSectionContents>& sections, ElfClass elfClass = ElfClass::Bits64,
                     ElfByteOrder order = ElfByteOrder::Little);
