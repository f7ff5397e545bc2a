/*
 * Gathers the pixel spans of the icon's five sizes into one table.
 */
#include "AppIcon.h"

#include <array>

// The pixels of icon/bunkwick-SIZE.png, written into sources by the build.
std::span<const unsigned char> appIconPixels16();
std::span<const unsigned char> appIconPixels24();
std::span<const unsigned char> appIconPixels32();
std::span<const unsigned char> appIconPixels48();
std::span<const unsigned char> appIconPixels64();

std::span<const AppIconPicture> appIconPictures()
{
    // Static, because the returned span only points into the array, which must outlive the call.
    static const std::array pictures{
        AppIconPicture{16, appIconPixels16()}, AppIconPicture{24, appIconPixels24()}, AppIconPicture{32, appIconPixels32()},
        AppIconPicture{48, appIconPixels48()}, AppIconPicture{64, appIconPixels64()},
    };
    return pictures;
}
