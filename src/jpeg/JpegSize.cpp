#include "JpegSize.h"

namespace {

// The frame headers (SOF0 to SOF15), which say the picture's size; 0xC4,
// 0xC8 and 0xCC among them are other segments.
bool isFrameHeader(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<PictureSize> readJpegSize(std::span<const unsigned char> bytes)
{
    // Read here rather than by a decoder, whose code would otherwise be paged
    // in at every start for a picture most runs never show. The segments are
    // walked as libjpeg walks them up to the scan, and refused where it
    // would refuse them.
    const auto word = [&](std::size_t at) { return (unsigned{bytes[at]} << 8) | bytes[at + 1]; };
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    std::optional<PictureSize> size;
    std::size_t at = 2;
    for (;;) {
        // Each marker is 0xFF and a code, with any number of 0xFF before it;
        // anything else between segments is a broken picture.
        if (at >= bytes.size() || bytes[at] != 0xFF)
            return std::nullopt;
        while (at < bytes.size() && bytes[at] == 0xFF)
            ++at;
        if (at >= bytes.size())
            return std::nullopt;
        const unsigned char marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length follows these
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || at + 2 > bytes.size())
            return std::nullopt;
        const unsigned length = word(at);
        if (length < 2 || at + length > bytes.size())
            return std::nullopt;
        if (isFrameHeader(marker)) {
            if (size || length < 8)
                return std::nullopt;
            const unsigned precision = bytes[at + 2];
            const unsigned height = word(at + 3);
            const unsigned width = word(at + 5);
            const unsigned components = bytes[at + 7];
            if (precision != 8 || components == 0 || length != 8 + 3 * components || width == 0 || height == 0
                || width > largestJpegSide || height > largestJpegSide)
                return std::nullopt;
            size = PictureSize{width, height};
        }
        // The scan begins: the header is whole, and had a frame or not.
        if (marker == 0xDA)
            return size;
        at += length;
    }
}
