#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rules {

// Where the game library keeps the name of its save folder: three bytes,
// one to three name characters padded with zero bytes.
inline constexpr std::size_t NameFieldIndex = 38520;
inline constexpr std::size_t NameFieldWidth = 3;

// True when the image is long enough to hold the whole field. An image that
// is not must never be written back: it is not the library.
bool holdsNameField(std::string_view image);

// The name stored in the field, trailing blanks and padding removed; only
// the bytes that exist are read, so a short image gives a short name.
std::string readNameField(std::string_view image);

// The image with the field replaced by the name padded with zero bytes.
// The name must be one to three bytes and the image must hold the field.
std::string patchNameField(std::string image, std::string_view name);

} // namespace rules
