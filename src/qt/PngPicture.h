#pragma once

#include <QImage>
#include <span>

// Decodes a PNG picture with libpng itself. Qt's own reading would first
// look through every image format plugin installed, which costs start-up
// more than decoding the few small pictures the program carries. A broken
// picture gives a null image.
QImage decodePngPicture(std::span<const unsigned char> bytes);
