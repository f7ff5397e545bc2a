#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A made-up game library: filler bytes that differ from place to place, so
// that a write touching the wrong byte shows, with the save-folder field
// holding exactly the given bytes.
inline std::string makeLibraryImage(std::string_view field, std::size_t size = 40000)
{
    std::string image(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 131 + 7) % 251);
    constexpr std::size_t fieldIndex = 38520;
    for (std::size_t i = 0; i < field.size() && fieldIndex + i < size; ++i)
        image[fieldIndex + i] = field[i];
    return image;
}
