/*
 * Holds the version resource code to what windres produced. The compiler tests turn scripts into
 * resource bytes or into an error with its line number. The query tests take the resource out of
 * the .res fixture, lay it into a buffer with filledBuffer() and ask for paths in it; an answer is
 * an offset and a length within that same buffer. Further tests shorten or damage the resource and
 * check that the answers stay whole or at least inside the buffer, and the last ones cover the
 * translation pair and the table key made from it.
 */
#include "FixedFileInfo.h"
#include "ResFile.h"
#include "ScratchFiles.h"
#include "VersionBlock.h"
#include "VersionBuffer.h"
#include "VersionNode.h"
#include "VersionScript.h"

#include <gtest/gtest.h>
#include <ostream>
#include <optional>
#include <vector>

namespace {

// BUNKWICK_TEST_DATA has to be a string literal, since it is joined to the file name at compile
// time. The script and the .res belong together: a change to one needs the other made anew.
const std::string fixtureScript = BUNKWICK_TEST_DATA "/Tallyquill.rc";
const std::string fixtureRes = BUNKWICK_TEST_DATA "/Tallyquill.res";

// The version resource windres compiled from the fixture script.
std::string windresResource()
{
    // value() throws when the fixture yields no version resource, so a test stops here instead of
    // going on with empty bytes.
    return versionResourceInResFile(readTestFile(fixtureRes)).value();
}

std::vector<char> filledBuffer(const std::string& resource)
{
    std::vector<char> buffer(rules::versionBufferSize(resource.size()));
    // The resource goes to the front of the buffer. Queries from here on get the buffer alone, so
    // they have to find their way by the lengths stored in it.
    rules::fillVersionBuffer(resource, buffer);
    return buffer;
}

// The text the single-byte query gives, with its terminating zero, or
// nothing.
std::optional<std::string> queryText(std::vector<char>& buffer, std::string_view path)
{
    // The buffer is passed as non-const because the query may write to it: the resource stores
    // UTF-16, and the single-byte text it answers with lies in the buffer too.
    const std::optional<rules::QueriedValue> value = rules::queryVersionBuffer(buffer, path);
    if (!value)
        return std::nullopt;
    // The length is taken as given, so the zero becomes part of the string. An empty item gives
    // one character, which keeps it apart from an item that is not found.
    return std::string(buffer.data() + value->offset, value->length);
}

} // namespace

TEST(VersionLayout, CompilesTheFixtureScriptToTheBytesWindresWrote)
{
    // The comparison is byte for byte, so padding, length fields and the order of the blocks have
    // to agree with windres, not just the values.
    const rules::CompiledVersionScript compiled = rules::compileVersionScript(readTestFile(fixtureScript));
    ASSERT_EQ(compiled.error, "");
    EXPECT_EQ(compiled.resource, windresResource());
}

TEST(VersionLayout, RootOfTheWindresResourceIsItsFixedPart)
{
    std::vector<char> buffer = filledBuffer(windresResource());
    // The path is a single backslash, which asks for the root's own value and not for a child.
    const std::optional<rules::QueriedValue> root = rules::queryVersionBuffer(buffer, "\\");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->length, rules::FixedFileInfo::Size);
    const auto fixed = rules::decodeFixedFileInfo({buffer.data() + root->offset, root->length});
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->signature, rules::FixedFileInfo::Signature);
    // The version is packed as two 16-bit halves: 0x0003 and 0x000E are 3 and 14. The low part,
    // 2718, is 0 and 2718, which together give the 3.14.0.2718 of the FileVersion text.
    EXPECT_EQ(fixed->fileVersionMS, 0x0003000Eu);
    EXPECT_EQ(fixed->fileVersionLS, 2718u);
    EXPECT_EQ(fixed->productVersionMS, 0x0003000Eu);
    EXPECT_EQ(fixed->productVersionLS, 0u);
    EXPECT_EQ(fixed->fileFlagsMask, 0x3Du);
    // 0x2A has the bit 0x02, which the mask 0x3D lacks. The flags come back as stored, without the
    // mask applied; masked they would be 0x28.
    EXPECT_EQ(fixed->fileFlags, 0x2Au);
    EXPECT_EQ(fixed->fileOS, 0x40004u);
    EXPECT_EQ(fixed->fileType, 2u);
}

TEST(VersionLayout, TranslationOfTheWindresResourceHoldsBothPairsInBytes)
{
    std::vector<char> buffer = filledBuffer(windresResource());
    const std::optional<rules::QueriedValue> value = rules::queryVersionBuffer(buffer, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(value);
    // Little-endian words, language before code page: 07 04 E4 04 is 0x0407 and 0x04E4, the pair
    // that names the table 040704E4. The second pair, 0x0409 and 0x04B0, names 040904B0. The
    // length is 8 bytes with no zero added, as this value is binary.
    EXPECT_EQ(std::string(buffer.data() + value->offset, value->length), std::string("\x07\x04\xE4\x04\x09\x04\xB0\x04", 8));
}

struct TextCase {
    const char* name;
    const char* path;
    std::string expected; // with the terminating zero the length counts
};

// Lists the case by what it shows.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindresStrings : public testing::TestWithParam<TextCase> {};

TEST_P(WindresStrings, ComeBackInWindows1252WithTheirStoredLength)
{
    // A fresh buffer for each case keeps the queries of one case from influencing another.
    std::vector<char> buffer = filledBuffer(windresResource());
    EXPECT_EQ(queryText(buffer, GetParam().path), GetParam().expected);
}

using namespace std::string_literals;

// The s suffix keeps the written \0 as a character of the string; without it the conversion from
// const char* would stop before the zero and the lengths would differ by one. "3.14.0.2718\0"s has
// 12 characters, 11 of them visible.
INSTANTIATE_TEST_SUITE_P(
    VersionLayout, WindresStrings,
    testing::Values(
        TextCase{"PlainItem", "\\StringFileInfo\\040704E4\\FileVersion", "3.14.0.2718\0"s},
        TextCase{"OctalEscapeIsTheCopyrightSign", "\\StringFileInfo\\040704E4\\CompanyName", "Quill \xA9 Feder GmbH\0"s},
        TextCase{"DoubledQuotesAndUmlaut", "\\StringFileInfo\\040704E4\\FileDescription",
                 "Tallyquill \"Z\xE4hlwerk\" Bibliothek\0"s},
        TextCase{"TabAndLineFeed", "\\StringFileInfo\\040704E4\\Comments", "erste\tZeile\nzweite Zeile\0"s},
        TextCase{"EmptyItemIsItsZeroAlone", "\\StringFileInfo\\040704E4\\LegalCopyright", "\0"s},
        TextCase{"KeysMatchInAnyLetterCase", "\\stringfileinfo\\040704e4\\PRODUCTNAME", "Tallyquill\0"s},
        TextCase{"SecondTable", "\\StringFileInfo\\040904B0\\ProductName", "Tallyquill (English)\0"s},
        TextCase{"DoubledSeparatorsAreSkipped", "\\\\StringFileInfo\\\\040704E4\\InternalName", "tallyq\0"s}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
    const char* name;
    const char* path;
};

// Lists the case by what it shows.
void PrintTo(const MissingCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindresMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(WindresMissing, IsNotFound)
{
    std::vector<char> buffer = filledBuffer(windresResource());
    EXPECT_FALSE(rules::queryVersionBuffer(buffer, GetParam().path));
}

// Each path goes wrong at one step while the steps before it exist. FileVersion is in the table
// 040704E4, but a query for it in 040904B0 must not fall back to that one, and Product must not
// match ProductName.
INSTANTIATE_TEST_SUITE_P(
    VersionLayout, WindresMissing,
    testing::Values(MissingCase{"ItemTheTableLacks", "\\StringFileInfo\\040704E4\\LegalTrademarks"},
                    MissingCase{"ItemOfTheOtherTable", "\\StringFileInfo\\040904B0\\FileVersion"},
                    MissingCase{"TableOfAnotherLanguage", "\\StringFileInfo\\0C0904E4\\ProductName"},
                    MissingCase{"KeyThatOnlyStartsLikeAnItem", "\\StringFileInfo\\040704E4\\Product"},
                    MissingCase{"BelowALeaf", "\\VarFileInfo\\Translation\\0407"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionLayout, QueryingTwiceLeavesTheResourceAndTheAnswerAsTheyWere)
{
    const std::string resource = windresResource();
    std::vector<char> buffer = filledBuffer(resource);
    const auto first = queryText(buffer, "\\StringFileInfo\\040704E4\\Comments");
    const auto second = queryText(buffer, "\\StringFileInfo\\040704E4\\Comments");
    EXPECT_EQ(first, second);
    // Converted text may be written into the buffer, but not over the resource at its front, or a
    // later query would walk damaged blocks.
    EXPECT_EQ(std::string(buffer.data(), resource.size()), resource);
}

TEST(VersionLayout, TextOutsideWindows1252BecomesQuestionMarksOfTheSameLength)
{
    rules::VersionNode root = rules::binaryNode(std::u16string(rules::VersionInfoKey), rules::encodeFixedFileInfo({}));
    root.children.push_back(rules::textNode(u"Name", u"\u0416ar\U0001F600"));
    std::vector<char> buffer = filledBuffer(rules::buildVersionResource(root));
    // One question mark stands for each UTF-16 unit, not for each character. U+0416 is one unit
    // and gives one; U+1F600 is a surrogate pair and gives two. With a and r that makes five
    // characters, plus the zero.
    EXPECT_EQ(queryText(buffer, "\\Name"), "?ar??\0"s);
}

TEST(VersionLayout, ShortenedCopiesAnswerWholeOrNotAtAll)
{
    const std::string resource = windresResource();
    const std::vector<std::string> paths = {
        "\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040704E4\\CompanyName",
        "\\StringFileInfo\\040704E4\\Comments", "\\StringFileInfo\\040904B0\\ProductName"};
    std::vector<char> whole = filledBuffer(resource);
    std::vector<std::optional<std::string>> full;
    for (const auto& path : paths)
        full.push_back(queryText(whole, path));

    // Sizes from 0 up to the full one cut the copy at every possible place, in the middle of
    // lengths, keys and values too. Finding nothing is accepted at any size; a shortened text is
    // not.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        std::vector<char> buffer(size);
        rules::fillVersionBuffer(resource, buffer);
        for (std::size_t p = 0; p < paths.size(); ++p) {
            const std::optional<std::string> answer = queryText(buffer, paths[p]);
            if (answer) {
                EXPECT_EQ(answer, full[p]) << "buffer of " << size << " bytes, " << paths[p];
            }
        }
    }
    // The whole copy needs no more than the size the calls ask for.
    std::vector<char> exact(rules::versionBufferSize(resource.size()));
    // Without this check the loop above would also pass if no query ever gave an answer.
    rules::fillVersionBuffer(resource, exact);
    EXPECT_TRUE(queryText(exact, paths.back()));
}

TEST(VersionLayout, EveryDamagedByteLeavesAnswersInsideTheBuffer)
{
    const std::string resource = windresResource();
    for (std::size_t at = 0; at < resource.size(); ++at) {
        std::string damaged = resource;
        // XOR with a value other than zero changes the byte whatever it was, for instance 0x00 to
        // 0xA5. Going through all positions hits the length fields as well as keys and text.
        damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
        std::vector<char> buffer = filledBuffer(damaged);
        for (const char* path : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040704E4\\Comments"}) {
            const auto value = rules::queryVersionBuffer(buffer, path);
            if (value) {
                // Whether something is found, and what it says, is left open here, as damage may
                // change both. What must hold is that the end of the answer does not pass the end
                // of the buffer.
                EXPECT_LE(value->offset + value->length, buffer.size()) << "byte " << at << ", " << path;
            }
        }
    }
}

TEST(VersionLayout, TextNodeStopsAtTheFirstZeroAndCountsOneTerminator)
{
    const rules::VersionNode node = rules::textNode(u"K", std::u16string(u"ab\0cd", 5));
    // Five units go in, but the text ends at the zero after ab. The length counts units, two
    // letters and one terminator, so it is 3, while the value holds the same in 6 bytes, low byte
    // first.
    EXPECT_EQ(node.valueLength, 3);
    EXPECT_EQ(node.value, "a\0b\0\0\0"s);
    EXPECT_TRUE(node.text);
}

TEST(VersionLayout, ResourceLengthNeedsTheRootKeyAndRoomForTheRoot)
{
    const std::string resource = windresResource();
    // The length comes from the root block itself, so bytes after it do not count. One byte less
    // than the root claims gives nothing.
    EXPECT_EQ(rules::versionResourceLength(resource + "trailing bytes"), resource.size());
    EXPECT_FALSE(rules::versionResourceLength(resource.substr(0, resource.size() - 1)));
    std::string otherKey = resource;
    // The key starts at byte 6, behind the three 16-bit words for length, value length and type.
    otherKey[6] = 'W'; // "WS_VERSION_INFO"
    EXPECT_FALSE(rules::versionResourceLength(otherKey));
    EXPECT_FALSE(rules::versionResourceLength(""));
}

TEST(VersionScript, CommentsBracesAndLongWordsCompileAsResourceCompilersDo)
{
    const auto withComments = rules::compileVersionScript(R"(// a made-up resource
        1 VERSIONINFO /* fixed
        part */ FILEVERSION 1,2,3,4
        {
            BLOCK "VarFileInfo" { VALUE "Translation", 0x409, 1200L }
        })");
    const auto plain = rules::compileVersionScript(R"(1 VERSIONINFO
        FILEVERSION 1,2,3,4
        BEGIN
            BLOCK "VarFileInfo"
            BEGIN
                VALUE "Translation", 0x409, 1200L
            END
        END)");
    ASSERT_EQ(withComments.error, "");
    EXPECT_EQ(withComments.resource, plain.resource);
    std::vector<char> buffer = filledBuffer(plain.resource);
    // The L makes a number four bytes wide instead of two: 0x409 becomes 09 04, but 1200L becomes
    // B0 04 00 00, six bytes in all.
    EXPECT_EQ(queryText(buffer, "\\VarFileInfo\\Translation"), "\x09\x04\xB0\x04\x00\x00"s);
}

struct ScriptErrorCase {
    const char* name;
    const char* script;
    const char* error;
};

// Lists the case by what it shows.
void PrintTo(const ScriptErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionScriptErrors : public testing::TestWithParam<ScriptErrorCase> {};

TEST_P(VersionScriptErrors, NameTheLineAndWhatIsWrong)
{
    const rules::CompiledVersionScript compiled = rules::compileVersionScript(GetParam().script);
    // A script with an error gives no partial resource, even if the error comes after statements
    // that were read well.
    EXPECT_EQ(compiled.resource, "");
    EXPECT_EQ(compiled.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    VersionScript, VersionScriptErrors,
    testing::Values(
        ScriptErrorCase{"NotAVersionInfo", "1 ICON \"a.ico\"", "line 1: expected VERSIONINFO, found 'ICON'"},
        ScriptErrorCase{"UnknownFixedStatement", "1 VERSIONINFO\nFILEVERSON 1,0,0,0\nBEGIN\nEND",
                        "line 2: expected a fixed statement (FILEVERSION, PRODUCTVERSION, FILEFLAGSMASK, FILEFLAGS, "
                        "FILEOS, FILETYPE, FILESUBTYPE) or BEGIN, found 'FILEVERSON'"},
        ScriptErrorCase{"VersionPartTooLarge", "1 VERSIONINFO\nFILEVERSION 1,70000,0,0\nBEGIN\nEND",
                        "line 2: the number is larger than 65535, found the number 70000"},
        ScriptErrorCase{"ThreeVersionParts", "1 VERSIONINFO\nFILEVERSION 1,0,0\nBEGIN\nEND",
                        "line 3: expected a comma, found 'BEGIN'"},
        ScriptErrorCase{"StringNotClosed", "1 VERSIONINFO\nBEGIN\nVALUE \"Comments\", \"x\nEND",
                        "line 3: a string is not closed on its line"},
        ScriptErrorCase{"UnknownEscape", "1 VERSIONINFO\nBEGIN\nVALUE \"Comments\", \"\\q\"\nEND",
                        "line 3: unknown escape \\q in a string"},
        ScriptErrorCase{"StringAndNumbers", "1 VERSIONINFO\nBEGIN\nVALUE \"Comments\", \"x\", 1\nEND",
                        "line 3: a VALUE holds one string or a list of numbers, not both, found ','"},
        ScriptErrorCase{"WordTooLargeWithoutL", "1 VERSIONINFO\nBEGIN\nVALUE \"Translation\", 0x10000\nEND",
                        "line 3: the number is larger than 65535, found the number 65536"},
        ScriptErrorCase{"BlockWithoutBegin", "1 VERSIONINFO\nBEGIN\nBLOCK \"StringFileInfo\"\nEND\nEND",
                        "line 4: expected BEGIN, found 'END'"},
        ScriptErrorCase{"MissingEnd", "1 VERSIONINFO\nBEGIN\nBLOCK \"VarFileInfo\"\nBEGIN\nEND\n",
                        "line 6: expected BLOCK, VALUE or END, found the end of the script"},
        ScriptErrorCase{"TextAfterTheEnd", "1 VERSIONINFO\nBEGIN\nEND\nEND",
                        "line 4: the script goes on after the END of VERSIONINFO, found 'END'"},
        ScriptErrorCase{"CommentNotClosed", "1 VERSIONINFO\n/* FILEFLAGS\nBEGIN\nEND", "line 2: a /* comment is not closed"},
        ScriptErrorCase{"StrayCharacter", "1 VERSIONINFO\nFILEFLAGS 0x1 | 0x2\nBEGIN\nEND",
                        "line 2: unexpected character '|'"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TranslationValueCase {
    const char* name;
    std::string value;
    std::uint32_t translation;
};

// Lists the case by what it shows.
void PrintTo(const TranslationValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class TranslationValues : public testing::TestWithParam<TranslationValueCase> {};

TEST_P(TranslationValues, GiveTheFirstPair)
{
    EXPECT_EQ(rules::firstTranslation(GetParam().value), GetParam().translation);
}

// The first word is the language and goes into the high half, the second is the code page: 09 0C
// E4 04 gives 0x0C09 and 0x04E4, so 0x0C0904E4. A half that lacks its two bytes counts as zero, so
// a single E4 is dropped and does not become 0x00E4.
INSTANTIATE_TEST_SUITE_P(
    VersionLayout, TranslationValues,
    testing::Values(TranslationValueCase{"TwoPairs", "\x09\x0C\xE4\x04\x07\x04\xB0\x04"s, 0x0C0904E4},
                    TranslationValueCase{"OnePair", "\x09\x0C\xE4\x04"s, 0x0C0904E4},
                    TranslationValueCase{"OddByteIsNotRead", "\x09\x0C\xE4"s, 0x0C090000},
                    TranslationValueCase{"OneWordHasCodePageZero", "\x09\x0C"s, 0x0C090000},
                    TranslationValueCase{"LessThanAWord", "\x09"s, 0},
                    TranslationValueCase{"Empty", ""s, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionLayout, StringTableKeyIsEightUpperCaseHexDigits)
{
    // The key is padded with zeros to eight digits, since it is matched as a whole name of a table
    // in StringFileInfo.
    EXPECT_EQ(rules::stringTableKey(0x0C0904E4), "0C0904E4");
    EXPECT_EQ(rules::stringTableKey(0x0000ABCD), "0000ABCD");
    EXPECT_EQ(rules::stringTableKey(0), "00000000");
}
