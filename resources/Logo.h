#pragma once

#include <span>

// The About window's logo, Logo.jpg: a 64 x 64 JPEG picture carried in the
// program's own bytes.
std::span<const unsigned char> logoJpeg();
