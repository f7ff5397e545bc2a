/*
 * Checks an expectation of what a file holds on disk, made of an in-memory image plus the few
 * bytes that differ from it. Two uses of it are tried: finding the range where some content
 * departs from it, and comparing a file that arrives in pieces. Both work on the same 100-byte
 * image, for which the expected file is forty x, then "old", then fifty-seven x. Ranges include
 * their first byte and exclude their end.
 */
#include "ContentComparison.h"
#include "ExpectedBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace {

using rules::ByteRange;
using rules::ExpectedBytes;

// A file of 100 bytes whose bytes 40 to 42 were changed in memory: the
// expectation says that they still read "old" on disk.
const std::string Image = [] {
    std::string image(100, 'x');
    image.replace(40, 3, "new");
    return image;
}();
// Image has to stay defined above this line: objects in one file are initialized in order, and
// this one refers to Image's bytes.
const ExpectedBytes OnDisk{Image, 40, "old"};

// The content is seen, not copied: a temporary would be gone before the file
// is read, so none is taken. A string that lives on is.
static_assert(!std::is_constructible_v<ExpectedBytes, std::string>);
static_assert(!std::is_constructible_v<ExpectedBytes, std::string, std::size_t, std::string>);
static_assert(std::is_constructible_v<ExpectedBytes, const std::string&, std::size_t, std::string>);

// The changed bytes are kept, so a temporary serves for them.
TEST(ExpectedBytes, KeepsChangedBytesThatCameFromATemporary)
{
    const ExpectedBytes expected(Image, 40, std::string("o") + "ld");
    // Bytes 38 and 39 come from the image, 40 to 42 from the changed bytes, 43 and 44 from the
    // image again, so the range crosses both edges of the field.
    EXPECT_EQ(expected.bytesIn({38, 45}), "xxoldxx");
}

// Works on its own copy, so Image stays as it is. The length is kept as long as at plus the size
// of bytes stays within the image.
std::string withBytes(std::string image, std::size_t at, const std::string& bytes)
{
    image.replace(at, bytes.size(), bytes);
    return image;
}

struct RangeCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* what;
    std::string bytes;
    ByteRange range;
};

class DifferingRange : public testing::TestWithParam<RangeCase> {};

TEST_P(DifferingRange, IsTheSmallestRangeOutsideOfWhichTheBytesAgree)
{
    const ByteRange range = rules::differingRange(OnDisk, GetParam().bytes);
    EXPECT_EQ(range.first, GetParam().range.first);
    EXPECT_EQ(range.end, GetParam().range.end);
}

// With "ole" on disk's "old", bytes 40 and 41 agree and only 42 differs, giving 42 to 43. Equal
// content gives an empty range at the end, 100 to 100. When the lengths differ, the range runs to
// the end of the longer side: 90 bytes of the image give 40 to 100, and four extra bytes give 100
// to 104.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifferingRange,
    testing::Values(
        RangeCase{"the_changed_field_alone", Image, {40, 43}},
        RangeCase{"one_byte_of_the_field", withBytes(Image, 40, "ole"), {42, 43}},
        RangeCase{"nothing_when_the_bytes_equal_what_is_on_disk", withBytes(Image, 40, "old"), {100, 100}},
        RangeCase{"a_difference_before_the_field", withBytes(withBytes(Image, 40, "old"), 3, "y"), {3, 4}},
        RangeCase{"a_difference_after_the_field", withBytes(withBytes(Image, 40, "old"), 97, "y"), {97, 98}},
        RangeCase{"both_sides_span_the_field", withBytes(withBytes(Image, 0, "y"), 99, "y"), {0, 100}},
        RangeCase{"shorter_reaches_to_the_end", Image.substr(0, 90), {40, 100}},
        RangeCase{"longer_reaches_to_the_end", withBytes(Image, 40, "old") + "tail", {100, 104}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.what; });

TEST(InsideOneSector, TakesARangeWithinOne512ByteBlockOnly)
{
    // Block 75 covers bytes 38400 to 38911, so this range fits. The next one is exactly one whole
    // block, because its end, 1024, is excluded; an empty range fits too.
    EXPECT_TRUE(rules::insideOneSector({38520, 38523}));
    EXPECT_TRUE(rules::insideOneSector({512, 1024}));
    EXPECT_TRUE(rules::insideOneSector({7, 7}));
    EXPECT_FALSE(rules::insideOneSector({510, 513}));
    EXPECT_FALSE(rules::insideOneSector({0, 513}));
}

struct PiecesCase {
    const char* what;
    std::string file;
    std::size_t pieceSize;
    bool matched;
};

class ContentComparison : public testing::TestWithParam<PiecesCase> {};

TEST_P(ContentComparison, ComparesTheFileReadInPiecesWithTheExpectation)
{
    // The fixture has the same name as the class under test, so the namespace is needed here.
    rules::ContentComparison comparison(OnDisk);
    const std::string& file = GetParam().file;
    // substr shortens the last piece: 100 bytes in pieces of 41 go in as 41, 41 and 18. A piece
    // size of zero would loop forever.
    for (std::size_t at = 0; at < file.size(); at += GetParam().pieceSize)
        comparison.compare(std::string_view(file).substr(at, GetParam().pieceSize));
    // Asked only after the last piece, since a file that is one byte short agrees in every piece
    // it has.
    EXPECT_EQ(comparison.matched(), GetParam().matched);
}

// A piece size of 41 puts the "o" of the field at the end of the first piece and "ld" at the start
// of the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentComparison,
    testing::Values(PiecesCase{"as_on_disk_in_one_piece", withBytes(Image, 40, "old"), 100, true},
                    PiecesCase{"as_on_disk_in_pieces_that_cut_the_field", withBytes(Image, 40, "old"), 41, true},
                    PiecesCase{"as_on_disk_byte_by_byte", withBytes(Image, 40, "old"), 1, true},
                    PiecesCase{"the_image_itself_is_not_what_is_on_disk", Image, 7, false},
                    PiecesCase{"one_byte_inside_the_field_differs", withBytes(Image, 40, "olD"), 41, false},
                    PiecesCase{"one_byte_outside_the_field_differs", withBytes(withBytes(Image, 40, "old"), 99, "y"),
                               64, false},
                    PiecesCase{"a_file_that_ends_early", withBytes(Image, 40, "old").substr(0, 99), 64, false},
                    PiecesCase{"a_file_that_grew", withBytes(Image, 40, "old") + "y", 64, false}),
    [](const testing::TestParamInfo<PiecesCase>& info) { return info.param.what; });

} // namespace
