#include "ReferencePicture.h"

#include "ScratchFiles.h"

#include <sstream>
#include <stdexcept>

ReferencePicture ReferencePicture::logo()
{
    // A binary PPM: "P6", the width, the height and the largest value, each
    // after white space, then one white space character and the pixels.
    const std::string bytes = readTestFile(std::string(BUNKWICK_TEST_DATA) + "/Logo.ppm");
    std::istringstream header(bytes);
    std::string magic;
    unsigned largest = 0;
    ReferencePicture picture;
    header >> magic >> picture.width >> picture.height >> largest;
    const auto pixelsAt = static_cast<std::size_t>(header.tellg()) + 1;
    const std::size_t size = std::size_t{3} * picture.width * picture.height;
    if (!header || magic != "P6" || largest != 255 || bytes.size() != pixelsAt + size)
        throw std::runtime_error("tests/data/Logo.ppm is no 8-bit binary PPM picture");
    picture.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pixelsAt), bytes.end());
    return picture;
}
