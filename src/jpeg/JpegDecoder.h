#pragma once

#include "JpegSize.h"

#include <vector>

// A decoded picture: rows top to bottom, three bytes (red, green, blue) a
// pixel, no padding between rows.
struct DecodedPicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb;
};

// Decodes a JPEG picture with libjpeg, needing no toolkit. A broken picture,
// whether libjpeg gives up on it or would have to patch it up, gives nothing.
std::optional<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes);
