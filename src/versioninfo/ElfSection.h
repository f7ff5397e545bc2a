#pragma once

#include <string_view>

namespace rules {

// What an executable image says about one named section.
struct ElfSectionLookup {
    enum class Status {
        NotAnImage, // not ELF, or its headers point outside the file
        NoSection,  // a sound ELF file without a section of that name
        Found,
    };
    Status status = Status::NotAnImage;
    std::string_view bytes; // the section's bytes in the image, when found
};

// Finds a section by name in an ELF file of either class and byte order.
// A section that occupies no bytes in the file (as .bss) is found empty.
ElfSectionLookup findElfSection(std::string_view image, std::string_view name);

} // namespace rules
