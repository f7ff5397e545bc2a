#pragma once

#include <optional>
#include <span>
#include <vector>

// A decoded picture: rows top to bottom, three bytes (red, green, blue) a
// pixel, no padding between rows.
struct DecodedPicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb;
};

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

// The size a JPEG picture's frame header gives, read without libjpeg and
// without decoding the picture; nothing for headers that are broken, that
// end before the scan, or that decodeJpeg would refuse outright (another
// precision than 8 bits, a side over 4096). The picture's data may still
// turn out broken when it is decoded.
std::optional<PictureSize> readJpegSize(std::span<const unsigned char> bytes);

// Decodes a JPEG picture with libjpeg, needing no toolkit. A broken picture,
// whether libjpeg gives up on it or would have to patch it up, gives nothing.
std::optional<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes);
