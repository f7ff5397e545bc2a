#include "Logo.h"
#include "PictureDecoder.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

std::string logoBytes()
{
    const std::span<const unsigned char> logo = logoJpeg();
    return {logo.begin(), logo.end()};
}

std::span<const unsigned char> bytesOf(const std::string& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

struct BrokenCase {
    const char* name;
    std::string (*bytes)();

    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenPictures : public testing::TestWithParam<BrokenCase> {};

} // namespace

// Decoders differ from libjpeg where they smooth the colour, which JPEG
// keeps at half the resolution (Wine's differs by up to 30 steps at the
// logo's sharpest edges, by 1.5 on the average): the pixels must come close
// on the whole, nearly all of them closely. A colour in the wrong byte, a row
// out of place or a picture drawn upside down is far off nearly everywhere.
TEST(PictureDecoder, DecodesTheLogoToThePixelsTheLinuxDecoderGives)
{
    const std::optional<platform::BitmapPixels> picture = platform::decodePicture(logoJpeg(), 64, 64);
    ASSERT_TRUE(picture);
    const ReferencePicture reference = ReferencePicture::logo();
    ASSERT_EQ(picture->width, reference.width);
    ASSERT_EQ(picture->height, reference.height);
    ASSERT_EQ(picture->bgrx.size(), std::size_t{4} * reference.width * reference.height);
    const std::size_t values = std::size_t{3} * reference.width * reference.height;
    long total = 0;
    std::size_t close = 0;
    for (std::size_t pixel = 0; pixel < std::size_t{reference.width} * reference.height; ++pixel) {
        for (std::size_t colour = 0; colour < 3; ++colour) {
            // Blue, green, red against red, green, blue.
            const int difference =
                std::abs(int{picture->bgrx[pixel * 4 + 2 - colour]} - int{reference.rgb[pixel * 3 + colour]});
            total += difference;
            close += difference <= 8 ? 1 : 0;
        }
    }
    EXPECT_LE(total, static_cast<long>(3 * values)) << "more than 3 steps apart on the average";
    EXPECT_GE(close * 100, values * 95) << close << " of " << values << " colours within 8 steps";
}

// The layout placed the logo at the size its header gave: a picture that
// decodes to another size is not shown at all.
TEST(PictureDecoder, GivesNothingForAPictureOfAnotherSize)
{
    EXPECT_FALSE(platform::decodePicture(logoJpeg(), 32, 32));
    EXPECT_FALSE(platform::decodePicture(logoJpeg(), 64, 65));
    EXPECT_FALSE(platform::decodePicture(logoJpeg(), 0, 0));
}

TEST_P(BrokenPictures, GiveNothingAndTheProgramGoesOn)
{
    const std::string bytes = GetParam().bytes();
    EXPECT_FALSE(platform::decodePicture(bytesOf(bytes), 64, 64));
}

INSTANTIATE_TEST_SUITE_P(
    PictureDecoder, BrokenPictures,
    testing::Values(BrokenCase{"Empty", [] { return std::string(); }},
                    BrokenCase{"NotAPicture", [] { return std::string("GIF89a this is no picture at all"); }},
                    BrokenCase{"CutInsideTheHeaders", [] { return logoBytes().substr(0, 100); }},
                    BrokenCase{"CutBeforeTheScan", [] { return logoBytes().substr(0, 340); }},
                    BrokenCase{"CutHalfway",
                               [] {
                                   const std::string logo = logoBytes();
                                   return logo.substr(0, logo.size() / 2);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });
