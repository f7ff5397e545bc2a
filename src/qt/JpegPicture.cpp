/*
 * Decodes a JPEG to packed RGB and copies it into a QImage.
 */
#include "JpegPicture.h"

#include "JpegDecoder.h"

#include <cstring>

QImage decodeJpegPicture(std::span<const unsigned char> bytes)
{
    const std::optional<DecodedPicture> picture = decodeJpeg(bytes);
    if (!picture)
        return {};
    QImage image(static_cast<int>(picture->width), static_cast<int>(picture->height), QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // QImage pads its rows to four bytes; the decoder's rows are packed.
    const std::size_t rowBytes = std::size_t{3} * picture->width;
    // Copied row by row because the strides differ: 5 pixels take 15 bytes in the decoder's rows
    // but 16 in the image's.
    for (unsigned y = 0; y < picture->height; ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), picture->rgb.data() + rowBytes * y, rowBytes);
    return image;
}
