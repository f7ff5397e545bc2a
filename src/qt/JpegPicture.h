#pragma once

#include <QImage>
#include <span>

// Decodes a JPEG picture with libjpeg. A broken picture, whether libjpeg
// gives up on it or would have to patch it up, gives a null image: the
// picture control stays empty and the program goes on.
QImage decodeJpegPicture(std::span<const unsigned char> bytes);
