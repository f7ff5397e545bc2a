#pragma once

#include <span>

// The program's icon (icon/bunkwick.svg) as pictures carried in the
// program's own bytes: each drawn for its size, so the small ones stay sharp
// where a scaled-down large one would blur. They are carried as pixels, four
// bytes each (red, green, blue, alpha, not premultiplied), rows top to
// bottom, decoded from icon/bunkwick-SIZE.png by the build.
struct AppIconPicture {
    int size; // width and height, in pixels
    std::span<const unsigned char> rgba;
};

// Smallest first: 16, 24, 32, 48 and 64 pixels. A window hands every one to
// the desktop, so the 128 and 256 pixel pictures stay out: the desktop
// scales up for its rare large uses.
std::span<const AppIconPicture> appIconPictures();
