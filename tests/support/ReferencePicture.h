#pragma once

#include <vector>

// The logo as libjpeg-turbo decodes it, the decoder of the Linux build:
// tests/data/Logo.ppm, written by `djpeg -pnm resources/Logo.jpg` (package
// libjpeg-turbo-progs) and held to the Linux decoder by its own test. Rows
// top to bottom, three bytes (red, green, blue) a pixel.
struct ReferencePicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb;

    static ReferencePicture logo();
};
