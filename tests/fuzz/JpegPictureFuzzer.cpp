// Hands arbitrary bytes to the logo's size reader and to its decoder, as the
// About windows do: the window is sized from the header alone, and the
// picture decoded later is drawn into that place. A picture that decodes
// must have the size the reader gave, and exactly its pixels; any read
// outside the bytes and any undefined behaviour is a find as well.

#include "JpegDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> bytes(data, size);
    const std::optional<PictureSize> header = readJpegSize(bytes);
    const std::optional<DecodedPicture> picture = decodeJpeg(bytes);
    if (!picture)
        return 0;
    if (!header || picture->width != header->width || picture->height != header->height)
        std::abort();
    if (picture->rgb.size() != std::size_t{3} * picture->width * picture->height)
        std::abort();
    // Touches every pixel, as drawing the picture does.
    volatile unsigned sum = 0;
    for (const unsigned char channel : picture->rgb)
        sum = sum + channel;
    return 0;
}
