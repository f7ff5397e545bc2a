/*
 * Checks that the JPEG decoder turns the logo into the expected picture, that the program carries
 * the same bytes as the logo file, and that broken input gives a null image. Several broken cases
 * are made from the logo at run time, by cutting it or rewriting its header, so they follow the
 * file when it changes.
 */
#include "JpegPicture.h"
#include "Logo.h"
#include "ScratchFiles.h"

#include <QColor>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const std::string logoFile = BUNKWICK_LOGO;

// Only a view: the string must outlive the span. A temporary passed within one call expression
// lives long enough, until the full expression ends.
std::span<const unsigned char> bytesOf(const std::string& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// The logo with the picture size in its frame header (SOF0) replaced.
std::string withClaimedSize(std::string jpeg, int side)
{
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos)
        throw std::runtime_error("the logo has no baseline frame header");
    // After the two marker bytes come a two-byte length and one byte of precision, so the height
    // lies at +5 and the width at +7, high byte first: 30000 is 0x7530, written as 0x75, 0x30.
    for (std::size_t at : {frame + 5, frame + 7}) {
        jpeg[at] = static_cast<char>(side >> 8);
        jpeg[at + 1] = static_cast<char>(side & 0xFF);
    }
    return jpeg;
}

struct BrokenCase {
    const char* name;
    // A function rather than the bytes, so the logo is read when the case runs and not while the
    // tests are being registered.
    std::string (*bytes)();
};

// Lists the case by what it shows.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenPictures : public testing::TestWithParam<BrokenCase> {};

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

TEST(JpegPicture, TheProgramCarriesTheLogoFile)
{
    const std::string file = readTestFile(logoFile);
    const std::span<const unsigned char> carried = logoJpeg();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(carried.data()), carried.size()), file);
    EXPECT_EQ(decodeJpegPicture(carried).size(), QSize(64, 64));
}

TEST_P(BrokenPictures, GiveANullImageAndTheProgramGoesOn)
{
    const std::string bytes = GetParam().bytes();
    EXPECT_TRUE(decodeJpegPicture(bytesOf(bytes)).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    JpegPicture, BrokenPictures,
    testing::Values(
        BrokenCase{"Empty", [] { return std::string(); }},
        BrokenCase{"NotAJpeg", [] { return std::string("GIF89a this is no JPEG picture at all"); }},
        BrokenCase{"CutInsideTheHeaders", [] { return readTestFile(logoFile).substr(0, 100); }},
        BrokenCase{"CutHalfway",
                   [] {
                       const std::string logo = readTestFile(logoFile);
                       return logo.substr(0, logo.size() / 2);
                   }},
        BrokenCase{"LackingOnlyItsEndMarker",
                   [] {
                       const std::string logo = readTestFile(logoFile);
                       // The last two bytes are the end marker FF D9; the picture data before it
                       // is complete, and the decoder must still refuse it.
                       return logo.substr(0, logo.size() - 2);
                   }},
        BrokenCase{"ClaimingAHugePicture", [] { return withClaimedSize(readTestFile(logoFile), 30000); }}),
    [](const auto& info) { return std::string(info.param.name); });
