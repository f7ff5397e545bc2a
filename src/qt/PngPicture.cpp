/*
 * Reads a PNG in two steps, the header for the size and then the pixels, which libpng writes
 * straight into the QImage as RGBA.
 */
#include "PngPicture.h"

#include <png.h>

QImage decodePngPicture(std::span<const unsigned char> bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return {};
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
    if (image.isNull()) {
        // Needed only here: png_image_finish_read frees libpng's state itself, even when it fails.
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr))
        return {};
    return image;
}
