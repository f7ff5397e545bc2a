#pragma once

#include <span>

// The program's icon (icon/bunkwick.svg) as PNG pictures carried in the
// program's own bytes: each drawn for its size, so the small ones stay sharp
// where a scaled-down large one would blur.
struct AppIconPicture {
    int size; // width and height, in pixels
    std::span<const unsigned char> png;
};

// Smallest first: 16, 24, 32, 48 and 64 pixels. A window hands every one to
// the desktop, so the 128 and 256 pixel pictures stay out: the desktop
// scales up for its rare large uses.
std::span<const AppIconPicture> appIconPictures();
