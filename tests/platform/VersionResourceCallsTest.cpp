/*
 * Checks the platform's version resource calls against files made for each test and against the
 * built program. A caller asks for the size, copies the resource into a block of that size and
 * then queries values in the block, and the tests follow that order. Files that have no usable
 * resource must fail in both of the first two calls with the same Windows error number. Smaller
 * tests cover language names, the path of the running program and the character set of the version
 * texts.
 */
#include "ElfImage.h"
#include "ExecutablePath.h"
#include "LanguageName.h"
#include "LastError.h"
#include "ScratchFiles.h"
#include "SystemCharacterSetTest.h"
#include "VersionBuffer.h"
#include "VersionResource.h"
#include "VersionScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// In a raw string \344 stays four characters, and it is the script compiler that makes one byte of
// it: octal 344 is 3*64 + 4*8 + 4 = 228, or 0xE4, the letter the query test expects.
const std::string smallScript = R"(1 VERSIONINFO
FILEVERSION 4,3,2,1
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "041D04E4"
        BEGIN
            VALUE "ProductName", "R\344knare"
        END
    END
END)";

// One way for a file to lack a version resource. The file is given as a function, so that it is
// written when its test runs and not when the list of cases is built.
struct NoResourceCase {
    const char* name;
    std::string (*file)();
    std::uint32_t error;
};

// Lists the case by what it shows.
void PrintTo(const NoResourceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FilesWithoutResource : public testing::TestWithParam<NoResourceCase> {};

} // namespace

TEST_P(FilesWithoutResource, GiveSizeZeroAndTheWindowsErrorNumber)
{
    const std::string file = GetParam().file();
    // Starts at a value other than zero, so that the check below proves the failing call cleared
    // it.
    std::uint32_t handle = 77;
    EXPECT_EQ(platform::fileVersionInfoSize(file, handle), 0u);
    EXPECT_EQ(platform::lastError(), GetParam().error);
    EXPECT_EQ(handle, 0u);

    std::vector<char> buffer(64, 'x');
    // The copying call must fail on its own account, even for a caller that skipped the size call
    // and brought a buffer.
    EXPECT_FALSE(platform::fileVersionInfo(file, 0, static_cast<std::uint32_t>(buffer.size()), buffer.data()));
    EXPECT_EQ(platform::lastError(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    VersionResourceCalls, FilesWithoutResource,
    testing::Values(
        NoResourceCase{"MissingFile", [] { return writeScratchFile("calls-present", "") + ".missing"; },
                       platform::errors::FileNotFound},
        NoResourceCase{"NotAnExecutable", [] { return writeScratchFile("calls-text", "plain words\n"); },
                       platform::errors::BadExeFormat},
        NoResourceCase{"ExecutableWithoutTheSection",
                       [] { return writeScratchFile("calls-bare.elf", elfImage({{".text", "code"}})); },
                       platform::errors::ResourceTypeNotFound},
        NoResourceCase{"SectionHoldingNoVersionResource",
                       [] {
                           // Here the section exists but its content is no resource, which must be
                           // told apart from an executable that lacks the section.
                           return writeScratchFile("calls-junk.elf",
                                                   elfImage({{BUNKWICK_VERSION_SECTION, "not a version resource"}}));
                       },
                       platform::errors::ResourceDataNotFound}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionResourceCalls, CopyTheResourceFromTheFileAndQueryIt)
{
    // The same script compiled directly gives the bytes that the copy from the file must match.
    const std::string resource = rules::compileVersionScript(smallScript).resource;
    const std::string file = executableWithVersionScript("calls-small.elf", smallScript);

    std::uint32_t handle = 77;
    const std::uint32_t size = platform::fileVersionInfoSize(file, handle);
    // The size to allocate is worked out from the resource's size and need not equal it, so the
    // comparison below looks only at the first resource.size() bytes of the block.
    EXPECT_EQ(size, rules::versionBufferSize(resource.size()));
    EXPECT_EQ(handle, 0u);

    std::vector<char> block(size);
    ASSERT_TRUE(platform::fileVersionInfo(file, handle, size, block.data()));
    EXPECT_EQ(std::string(block.data(), resource.size()), resource);

    char* value = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(platform::queryVersionValue(block, "\\StringFileInfo\\041D04E4\\ProductName", value, length));
    // The length counts the terminating zero: seven letters and the zero make 8.
    EXPECT_EQ(std::string(value, length), std::string("R\xE4knare", 8));
    // The value points into the block and is no copy, so it is good only as long as the block is.
    EXPECT_GE(value, block.data());
    EXPECT_LE(value + length, block.data() + block.size());

    // The language block exists but holds no such name, so the query itself must report the
    // failure.
    EXPECT_FALSE(platform::queryVersionValue(block, "\\StringFileInfo\\041D04E4\\Comments", value, length));
}

TEST(VersionResourceCalls, TheBuiltProgramCarriesItsCompiledScript)
{
    std::uint32_t handle = 0;
    const std::uint32_t size = platform::fileVersionInfoSize(BUNKWICK_EXECUTABLE, handle);
    // Stops here on failure, since the queries below need a filled block.
    ASSERT_NE(size, 0u) << "error " << platform::lastError();
    std::vector<char> block(size);
    ASSERT_TRUE(platform::fileVersionInfo(BUNKWICK_EXECUTABLE, handle, size, block.data()));
    char* value = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(platform::queryVersionValue(block, "\\VarFileInfo\\Translation", value, length));
    // Two 16-bit numbers, low byte first: 09 0C is language 0x0C09 and E4 04 is code page 0x04E4,
    // which is 1252.
    EXPECT_EQ(std::string(value, length), std::string("\x09\x0C\xE4\x04", 4));
}

TEST(LanguageName, NamesWindowsLanguageIdentifiersInTheDesktopsLanguage)
{
    // The tests run with LC_ALL=C, so the desktop's language is English.
    EXPECT_EQ(platform::languageName(0x0C09, 256), "English (Australia)");
    EXPECT_EQ(platform::languageName(0x0407, 256), "German (Germany)");
    EXPECT_EQ(platform::languageName(0x041D, 256), "Swedish (Sweden)");
}

TEST(LanguageName, CutsTheNameToItsBufferLeavingRoomForTheZero)
{
    // A buffer of 8 holds seven letters and the zero, just enough for "English" out of "English
    // (Australia)". A buffer of 1 holds the zero alone, and one of 0 not even that.
    EXPECT_EQ(platform::languageName(0x0C09, 8), "English");
    EXPECT_EQ(platform::languageName(0x0C09, 1), "");
    EXPECT_EQ(platform::languageName(0x0C09, 0), "");
}

TEST(LanguageName, IsEmptyForAnIdentifierNoLanguageHas)
{
    EXPECT_EQ(platform::languageName(0x7FFF, 256), "");
}

TEST(ExecutablePath, IsTheRunningTestProgram)
{
    // The expected path is made canonical because the build may name the program through a
    // symbolic link, while the call gives the resolved path.
    EXPECT_EQ(std::filesystem::path(platform::executablePath()),
              std::filesystem::canonical(BUNKWICK_PLATFORM_TESTS));
}

// The Linux build's version calls give their text in Windows-1252, as
// Western Windows' single-byte calls do.
INSTANTIATE_TEST_SUITE_P(Text, SystemCharacterSet,
                         testing::Values(SystemCase{"Empty", "", ""}, SystemCase{"Ascii", "Sv1", "Sv1"},
                                         SystemCase{"CopyrightSign", "\xA9 2026", "\u00a9 2026"},
                                         SystemCase{"TrademarkSign", "\x99", "\u2122"}),
                         [](const auto& info) { return std::string(info.param.name); });
