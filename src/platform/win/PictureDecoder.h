#pragma once

#include <optional>
#include <span>
#include <vector>

namespace platform {

// A picture's pixels as Windows' bitmaps hold them: rows top to bottom, four
// bytes a pixel (blue, green, red and one unused), no padding between rows.
struct BitmapPixels {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> bgrx;
};

// Decodes a picture of `width` by `height` pixels, in any format Windows'
// imaging component reads, with that component: the program carries no
// decoder of its own. The component and COM are loaded on the first call, from
// the system, so that a program that never decodes a picture never loads
// them. A picture that is broken, that has another size, or that the
// component cannot read gives nothing, as does a system without the
// component.
std::optional<BitmapPixels> decodePicture(std::span<const unsigned char> bytes, unsigned width, unsigned height);

} // namespace platform
