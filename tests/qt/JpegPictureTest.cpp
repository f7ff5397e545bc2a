/*
 * Checks that the logo's JPEG bytes become a 64 x 64 QImage with the right pixels, and that half a
 * file becomes a null image. The expected values come from the logo file on disk and from the raw
 * rows of decodeJpeg. The copy built into the program must match that file byte for byte.
 */
#include "JpegDecoder.h"
#include "JpegPicture.h"
#include "Logo.h"
#include "ScratchFiles.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

const std::string logoFile = BUNKWICK_LOGO;

// The span owns nothing, so the string must outlive it; a temporary passed within one call
// expression lives just long enough.
std::span<const unsigned char> bytesOf(const std::string& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

} // namespace

TEST(JpegPicture, DecodesTheLogoTo64By64WithItsColours)
{
    const QImage image = decodeJpegPicture(bytesOf(readTestFile(logoFile)));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(64, 64));
    // The corner is the dark blue ground (#1d3557); JPEG may shift it a little.
    const QColor corner = image.pixelColor(1, 1);
    EXPECT_NEAR(corner.red(), 0x1d, 8);
    EXPECT_NEAR(corner.green(), 0x35, 8);
    EXPECT_NEAR(corner.blue(), 0x57, 8);
}

TEST(JpegPicture, HoldsTheDecodedRowsPixelForPixel)
{
    const std::string logo = readTestFile(logoFile);
    const std::optional<DecodedPicture> picture = decodeJpeg(bytesOf(logo));
    ASSERT_TRUE(picture);
    const QImage image = decodeJpegPicture(bytesOf(logo));
    ASSERT_EQ(image.size(), QSize(64, 64));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Rows follow each other without padding, three bytes a pixel: x 2, y 1 is pixel 66,
            // whose red is byte 198.
            const std::size_t pixel = static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x);
            const unsigned char* rgb = picture->rgb.data() + pixel * 3;
            ASSERT_EQ(image.pixel(x, y), qRgb(rgb[0], rgb[1], rgb[2])) << "at " << x << "," << y;
        }
    }
}

TEST(JpegPicture, TheProgramCarriesTheLogoFile)
{
    const std::string file = readTestFile(logoFile);
    const std::span<const unsigned char> carried = logoJpeg();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(carried.data()), carried.size()), file);
    EXPECT_EQ(decodeJpegPicture(carried).size(), QSize(64, 64));
}

TEST(JpegPicture, ABrokenPictureGivesANullImage)
{
    const std::string logo = readTestFile(logoFile);
    EXPECT_TRUE(decodeJpegPicture(bytesOf(logo.substr(0, logo.size() / 2))).isNull());
}
