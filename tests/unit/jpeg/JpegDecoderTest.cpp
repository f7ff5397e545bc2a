#include "JpegDecoder.h"
#include "ReferencePicture.h"
#include "ScratchFiles.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

const std::string logoFile = BUNKWICK_LOGO;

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
    for (std::size_t at : {frame + 5, frame + 7}) {
        jpeg[at] = static_cast<char>(side >> 8);
        jpeg[at + 1] = static_cast<char>(side & 0xFF);
    }
    return jpeg;
}

struct BrokenCase {
    const char* name;
    std::string (*bytes)();
};

// Lists the case by what it shows.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenPictures : public testing::TestWithParam<BrokenCase> {};

} // namespace

TEST(JpegDecoder, DecodesTheLogoTo64By64WithItsColours)
{
    const std::optional<DecodedPicture> picture = decodeJpeg(bytesOf(readTestFile(logoFile)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64u);
    EXPECT_EQ(picture->height, 64u);
    ASSERT_EQ(picture->rgb.size(), 64u * 64u * 3u);
    // The corner is the dark blue ground (#1d3557); JPEG may shift it a little.
    const std::size_t corner = (64 + 1) * 3;
    EXPECT_NEAR(picture->rgb[corner], 0x1d, 8);
    EXPECT_NEAR(picture->rgb[corner + 1], 0x35, 8);
    EXPECT_NEAR(picture->rgb[corner + 2], 0x57, 8);
}

// The reference the Windows build's decoder is held to is what this decoder
// gives, to the byte.
TEST(JpegDecoder, DecodesTheLogoToThePixelsOfTheReferencePicture)
{
    const std::optional<DecodedPicture> picture = decodeJpeg(bytesOf(readTestFile(logoFile)));
    ASSERT_TRUE(picture);
    const ReferencePicture reference = ReferencePicture::logo();
    EXPECT_EQ(picture->width, reference.width);
    EXPECT_EQ(picture->height, reference.height);
    EXPECT_TRUE(picture->rgb == reference.rgb) << "Logo.jpg changed: write tests/data/Logo.ppm anew with djpeg";
}

// The size comes from the header alone: a picture cut after its headers
// still tells it, one whose headers are broken or too large does not.
TEST(JpegDecoder, ReadsThePicturesSizeFromItsHeaderAlone)
{
    const std::string logo = readTestFile(logoFile);
    for (const std::string& bytes : {logo, logo.substr(0, logo.size() / 2)}) {
        const std::optional<PictureSize> size = readJpegSize(bytesOf(bytes));
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 64u);
        EXPECT_EQ(size->height, 64u);
    }
    EXPECT_FALSE(readJpegSize(bytesOf(logo.substr(0, 100))));
    EXPECT_FALSE(readJpegSize(bytesOf(withClaimedSize(logo, 30000))));
}

namespace {

// The logo's frame header (SOF0) begins at this byte, after its JFIF and two
// quantisation segments; it is 19 bytes long, marker included.
constexpr std::size_t frameAt = 158;
constexpr std::size_t frameBytes = 19;

std::string logoWith(std::size_t at, std::size_t replaced, const std::string& bytes)
{
    std::string logo = readTestFile(logoFile);
    if (logo.compare(frameAt, 2, "\xFF\xC0") != 0)
        throw std::runtime_error("the logo's frame header has moved");
    return logo.replace(at, replaced, bytes);
}

struct HeaderCase {
    const char* name;
    std::string (*bytes)();
    bool sized; // 64 x 64, else nothing

    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class PictureHeaders : public testing::TestWithParam<HeaderCase> {};

} // namespace

// The size is read without libjpeg; a header it refuses is one that libjpeg
// refuses to decode too.
TEST_P(PictureHeaders, GiveTheSizeOnlyWhenSound)
{
    const std::string bytes = GetParam().bytes();
    const std::optional<PictureSize> size = readJpegSize(bytesOf(bytes));
    if (!GetParam().sized) {
        EXPECT_FALSE(size);
        EXPECT_FALSE(decodeJpeg(bytesOf(bytes)));
        return;
    }
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64u);
    EXPECT_EQ(size->height, 64u);
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, PictureHeaders,
    testing::Values(
        HeaderCase{"FillBytesBeforeAMarker", [] { return logoWith(frameAt, 0, "\xFF\xFF"); }, true},
        HeaderCase{"ProgressiveFrame", [] { return logoWith(frameAt + 1, 1, "\xC2"); }, true},
        HeaderCase{"NoStartOfImage", [] { return logoWith(0, 2, ""); }, false},
        HeaderCase{"NoFrameBeforeTheScan", [] { return logoWith(frameAt, frameBytes, ""); }, false},
        HeaderCase{"TwoFrames",
                   [] {
                       const std::string logo = readTestFile(logoFile);
                       return logoWith(frameAt, 0, logo.substr(frameAt, frameBytes));
                   },
                   false},
        HeaderCase{"TwelveBitSamples", [] { return logoWith(frameAt + 4, 1, "\x0C"); }, false},
        HeaderCase{"NoWidth", [] { return logoWith(frameAt + 7, 2, std::string(2, '\0')); }, false},
        HeaderCase{"ComponentsNotMatchingTheLength", [] { return logoWith(frameAt + 9, 1, "\x02"); }, false},
        HeaderCase{"GarbageBetweenSegments", [] { return logoWith(frameAt, 0, "x"); }, false},
        // The logo's first segment, JFIF's, replaced by one that claims no
        // bytes at all, not even those of its length: libjpeg would read on.
        HeaderCase{"SegmentLengthBelowItsOwnTwoBytes",
                   [] { return logoWith(2, 18, std::string("\xFF\xE0\x00\x00", 4)); }, false},
        HeaderCase{"CutInsideTheFrame", [] { return readTestFile(logoFile).substr(0, frameAt + 10); }, false},
        HeaderCase{"CutBeforeTheScan", [] { return readTestFile(logoFile).substr(0, 340); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BrokenPictures, GiveNothingAndTheProgramGoesOn)
{
    const std::string bytes = GetParam().bytes();
    EXPECT_FALSE(decodeJpeg(bytesOf(bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, BrokenPictures,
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
                       return logo.substr(0, logo.size() - 2);
                   }},
        BrokenCase{"ClaimingAHugePicture", [] { return withClaimedSize(readTestFile(logoFile), 30000); }}),
    [](const auto& info) { return std::string(info.param.name); });
