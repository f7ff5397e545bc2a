/*
 * Reads the version resource of a known program through the platform's calls and compares the
 * bytes, then asks TVersionInfo for the same program's items. In the call tests, versionBlock gets
 * the size and fills a block, and queries by path then look values up inside that block, so the
 * block must outlive the pointers they give. Failures are told apart by the last error, read
 * straight after the call that set it. Language names and the conversion of text from the system's
 * character set are checked here too.
 */
#include "LanguageName.h"
#include "LastError.h"
#include "RecordingMessageBoxes.h"
#include "ScratchFiles.h"
#include "SystemCharacterSetTest.h"
#include "TallyquillItems.h"
#include "VersionInfo.h"
#include "VersionResource.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

namespace {

// The version block of a file, filled by the platform's calls.
std::vector<char> versionBlock(const std::string& file)
{
    // Starts at 1 so that the check for 0 proves the call wrote the handle.
    std::uint32_t handle = 1;
    const std::uint32_t size = platform::fileVersionInfoSize(file, handle);
    EXPECT_EQ(handle, 0u);
    // An empty block stands for a failure of either call, so callers check for it before they
    // query anything.
    if (size == 0)
        return {};
    std::vector<char> block(size);
    if (!platform::fileVersionInfo(file, handle, size, block.data()))
        return {};
    return block;
}

// Copies exactly the length the call reports, so a closing zero and zeros inside binary values are
// kept. A failed lookup gives "(none)", which differs from a value that is present but empty.
std::string valueAt(std::vector<char>& block, std::string_view path)
{
    char* value = nullptr;
    std::uint32_t length = 0;
    if (!platform::queryVersionValue(block, path, value, length))
        return "(none)";
    return std::string(value, length);
}

TEST(VersionCalls, ReadTheResourceWindresCompiledIntoAnExecutable)
{
    std::vector<char> block = versionBlock(TALLYQUILL_PROGRAM);
    ASSERT_FALSE(block.empty()) << "error " << platform::lastError();

    const std::string fixed = valueAt(block, "\\");
    // The path "\" gives the fixed part as raw bytes. Its size has to match first, because the
    // copy below reads sizeof(info) bytes whatever the string holds.
    ASSERT_EQ(fixed.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO info{};
    std::memcpy(&info, fixed.data(), sizeof(info));
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    // Each number packs two 16-bit parts, the high one first: 0x0003 and 0x000E are 3 and 14,
    // 0x0000 and 0x0A9E are 0 and 2718, so the file version is 3.14.0.2718.
    EXPECT_EQ(info.dwFileVersionMS, 0x0003000Eu);
    EXPECT_EQ(info.dwFileVersionLS, 0x00000A9Eu);
    // 0x2A is 0x02 + 0x08 + 0x20: prerelease, private build and special build.
    EXPECT_EQ(info.dwFileFlags, 0x2Au);

    // Pairs of little-endian words, language before code page: 07 04 E4 04 is 0x0407 with 0x04E4,
    // and 09 04 B0 04 is 0x0409 with 0x04B0. Written as hex digits they form the 040704E4 and
    // 040904B0 of the paths below.
    EXPECT_EQ(valueAt(block, "\\VarFileInfo\\Translation"), std::string("\x07\x04\xE4\x04\x09\x04\xB0\x04", 8));
    // Text comes in UTF-8 whatever the ANSI code page, its length counting
    // the zero.
    const std::string company("Quill \xC2\xA9 Feder GmbH\0", 20);
    EXPECT_EQ(valueAt(block, "\\StringFileInfo\\040704E4\\CompanyName"), company);
    // Paths are matched without regard to case.
    EXPECT_EQ(valueAt(block, "\\stringfileinfo\\040704e4\\companyname"), company);
    EXPECT_EQ(valueAt(block, "\\StringFileInfo\\040904B0\\ProductName"), std::string("Tallyquill (English)\0", 21));
    EXPECT_EQ(valueAt(block, "\\StringFileInfo\\040704E4\\Missing"), "(none)");
}

TEST(VersionCalls, TextOfEveryValueHasRoomInTheBlock)
{
    // Each value converted keeps its own place: asked one after the other,
    // none overwrites another.
    std::vector<char> block = versionBlock(TALLYQUILL_PROGRAM);
    ASSERT_FALSE(block.empty());
    char* company = nullptr;
    char* product = nullptr;
    std::uint32_t companyLength = 0;
    std::uint32_t productLength = 0;
    ASSERT_TRUE(platform::queryVersionValue(block, "\\StringFileInfo\\040704E4\\CompanyName", company, companyLength));
    ASSERT_TRUE(platform::queryVersionValue(block, "\\StringFileInfo\\040704E4\\ProductName", product, productLength));
    // Compared only after the second query, so a product name written over the company's text
    // would show here.
    EXPECT_EQ(std::string(company, companyLength), std::string("Quill \xC2\xA9 Feder GmbH\0", 20));
    // The company must not start before the block, and the product must not end past it.
    EXPECT_GE(company, block.data());
    EXPECT_LE(product + productLength, block.data() + block.size());
}

TEST(VersionCalls, FilesWithoutAResourceLeaveTheirReason)
{
    std::uint32_t handle = 0;
    EXPECT_EQ(platform::fileVersionInfoSize(FILE_HOLDER_PROGRAM, handle), 0u);
    // Windows leaves "resource type not found" here, Wine "resource data not found".
    const std::uint32_t error = platform::lastError();
    EXPECT_TRUE(error == ERROR_RESOURCE_TYPE_NOT_FOUND || error == ERROR_RESOURCE_DATA_NOT_FOUND) << error;
    // The suffix names a file beside the scratch file that was not written, so the reason is a
    // missing file and not a missing resource.
    EXPECT_EQ(platform::fileVersionInfoSize(writeScratchFile("version-here", "") + ".gone", handle), 0u);
    EXPECT_EQ(platform::lastError(), static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
}

TEST(VersionInfo, GivesTheItemsOfTheResourceWindresCompiled)
{
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, TALLYQUILL_PROGRAM);
    // Item 0 is the name of the language, here that of 0x0407, the first translation in the
    // resource.
    EXPECT_EQ(info.GetVersionString(0), platform::languageName(0x0407, 256));
    expectTallyquillItems(info);
    // Reading the items must not have raised a message box.
    EXPECT_TRUE(boxes.met.empty());
}

TEST(LanguageName, NamesLanguagesAndCutsToTheBuffer)
{
    // Windows names the country too, Wine only the language.
    const std::string german = platform::languageName(0x0407, 256);
    EXPECT_TRUE(german == "German (Germany)" || german == "German") << german;
    const std::string swedish = platform::languageName(0x041D, 256);
    EXPECT_TRUE(swedish == "Swedish (Sweden)" || swedish == "Swedish") << swedish;
    // The size counts the closing zero: 4 leaves room for the three letters "Ger", 1 for none, and
    // 0 must give an empty string as well. Both German names accepted above begin with these
    // letters.
    EXPECT_EQ(platform::languageName(0x0407, 4), "Ger");
    EXPECT_EQ(platform::languageName(0x0407, 1), "");
    EXPECT_EQ(platform::languageName(0x0407, 0), "");
}

// The version calls' text is UTF-8 on Windows; a value cut at its longest
// may end inside a character.
INSTANTIATE_TEST_SUITE_P(
    Text, SystemCharacterSet,
    testing::Values(SystemCase{"Empty", "", ""}, SystemCase{"Ascii", "Sv1", "Sv1"},
                    SystemCase{"CopyrightSign", "\xC2\xA9 2026", "\u00a9 2026"},
                    SystemCase{"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", "\u65e5\u672c"},
                    SystemCase{"CharacterCutAtTheEndGoes", "ab\xE6\x97", "ab"},
                    SystemCase{"FourByteCharacterCutGoes", "a\xF0\x9F\x98", "a"},
                    SystemCase{"NoUtf8IsReplaced", "\xA9", "\ufffd"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
