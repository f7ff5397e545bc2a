#include "AppIcon.h"

#include <array>

// The bytes of icon/bunkwick-SIZE.png, written into sources by the build.
std::span<const unsigned char> appIconPng16();
std::span<const unsigned char> appIconPng24();
std::span<const unsigned char> appIconPng32();
std::span<const unsigned char> appIconPng48();
std::span<const unsigned char> appIconPng64();

std::span<const AppIconPicture> appIconPictures()
{
    static const std::array pictures{
        AppIconPicture{16, appIconPng16()}, AppIconPicture{24, appIconPng24()}, AppIconPicture{32, appIconPng32()},
        AppIconPicture{48, appIconPng48()}, AppIconPicture{64, appIconPng64()},
    };
    return pictures;
}
