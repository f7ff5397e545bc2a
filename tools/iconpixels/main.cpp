// Decodes a PNG picture to its pixels, four bytes each (red, green, blue,
// alpha, not premultiplied), rows top to bottom, for the program to carry
// ready to draw: decoding at start-up would cost it more than the bytes.
// Usage: iconpixels PICTURE.png PIXELS.rgba

#include <cstdio>
#include <fstream>
#include <iterator>
#include <png.h>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpixels PICTURE.png PIXELS.rgba\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        std::fprintf(stderr, "%s: no PNG picture (%s)\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: the picture could not be decoded (%s)\n", argv[1], image.message);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    if (!out) {
        std::fprintf(stderr, "%s could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
