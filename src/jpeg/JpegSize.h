#pragma once

#include <optional>
#include <span>

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

// Far larger than the logo; a header claiming more is not the logo, and
// decoding it would only tie up memory.
constexpr unsigned largestJpegSide = 4096;

// The size a JPEG picture's frame header gives, read without any decoder
// and without decoding the picture; nothing for headers that are broken,
// that end before the scan, or that libjpeg would refuse outright (another
// precision than 8 bits, a side over largestJpegSide). The picture's data
// may still turn out broken when it is decoded.
std::optional<PictureSize> readJpegSize(std::span<const unsigned char> bytes);
