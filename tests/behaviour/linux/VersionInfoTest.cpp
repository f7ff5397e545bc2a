/*
 * Checks what TVersionInfo reads from a program's version resource: its text items by kind number,
 * its flags by flag number and its language. Most tests fill in a MadeUpScript, which script()
 * turns into resource text and madeUp() into an executable for TVersionInfo to open; others use
 * the project's own executable, a bare file, a missing one or a resource compiled by windres.
 * RecordingMessageBoxes collects the boxes shown, so that tests can tell a silent empty answer
 * from a reported failure.
 */
#include "ElfImage.h"
#include "RecordingMessageBoxes.h"
#include "ResFile.h"
#include "ScratchFiles.h"
#include "TallyquillItems.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A made-up resource: its fixed statements, the items of its one table and
// the line of its VarFileInfo block.
struct MadeUpScript {
    // Goes between VERSIONINFO and BEGIN. The empty initialisers let a test name only the members
    // it changes.
    std::string fixed{};
    std::string items{};
    // The key is the language and the code page of the translation below, in four hex digits each:
    // 0x0C09 gives 0C09 and 1252 is 0x04E4. Change one and the items are no longer found unless
    // the other follows.
    std::string table = "0C0904E4";
    std::string translation = "VALUE \"Translation\", 0x0C09, 1252";
};

std::string script(const MadeUpScript& s)
{
    // The translation is a whole statement, not a value, so an empty string leaves a VarFileInfo
    // block with nothing in it.
    return "1 VERSIONINFO\n" + s.fixed + "\nBEGIN\n"
           "  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"" + s.table + "\"\n    BEGIN\n" + s.items +
           "\n    END\n  END\n"
           "  BLOCK \"VarFileInfo\"\n  BEGIN\n    " + s.translation + "\n  END\nEND\n";
}

std::string madeUp(const std::string& name, const MadeUpScript& s)
{
    return executableWithVersionScript(name, script(s));
}

struct KindCase {
    int kind;
    const char* expected;
};

// Lists the case by what it shows.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "kind " << c.kind;
}

// Empty, since TEST_P needs only a type of its own to tie the cases to.
class OwnResource : public testing::TestWithParam<KindCase> {};

} // namespace

TEST_P(OwnResource, GivesEachKindItsItem)
{
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, BUNKWICK_EXECUTABLE);
    EXPECT_EQ(info.GetVersionString(GetParam().kind), GetParam().expected);
    // Kinds without an item must be answered silently.
    EXPECT_TRUE(boxes.met.empty());
}

INSTANTIATE_TEST_SUITE_P(VersionInfo, OwnResource,
                         testing::Values(KindCase{0, "English (Australia)"}, KindCase{1, ""}, KindCase{2, ""},
                                         KindCase{3, "1.0.1.0"}, KindCase{4, "Bunkwick"},
                                         KindCase{5, "Copyright \xA9 2026 the Bunkwick project"}, KindCase{6, ""},
                                         KindCase{7, "Bunkwick"}, KindCase{8, "Bunkwick"}, KindCase{9, "1.0.0.0"},
                                         KindCase{10, ""}, KindCase{11, ""}, KindCase{-1, ""}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the minus sign has to be spelt out.
                             return info.param.kind < 0 ? std::string("KindMinus1")
                                                        : "Kind" + std::to_string(info.param.kind);
                         });

TEST(VersionInfo, OwnResourceSetsNoFlag)
{
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, BUNKWICK_EXECUTABLE);
    // The loop runs one past each end of the valid flag numbers 0 to 5.
    for (int n = -1; n <= 6; ++n)
        EXPECT_FALSE(info.GetFileFlag(n)) << "flag " << n;
}

TEST(VersionInfo, ReadsTheRunningProgramsOwnFileByDefault)
{
    // The test program carries no version resource, so the one box says so.
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes);
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].text, "GetFileVersionInfoSize error #:1813");
}

TEST(VersionInfo, PrereleaseFlagCountsEvenWhenTheMaskLacksIt)
{
    RecordingMessageBoxes boxes;
    // 0x3D is binary 111101, which leaves out bit 1, while 0x2 sets just that bit. Flag 1 would
    // read false if the flags were masked first.
    TVersionInfo info(boxes, madeUp("info-prerelease.elf", {.fixed = "FILEFLAGSMASK 0x3D\nFILEFLAGS 0x2"}));
    EXPECT_TRUE(info.GetFileFlag(1));
    EXPECT_FALSE(info.GetFileFlag(0));
}

TEST(VersionInfo, EachFlagNumberReadsItsOwnBit)
{
    RecordingMessageBoxes boxes;
    // Bits 0, 3 and 5 set, and bit 6, which no flag number reads.
    TVersionInfo info(boxes, madeUp("info-flags.elf", {.fixed = "FILEFLAGSMASK 0x0\nFILEFLAGS 0x69"}));
    // Indexed by flag number: 0x69 is binary 1101001, so bits 0, 3 and 5 give true. The mask of
    // zero would turn them all off if it were applied.
    const bool expected[] = {true, false, false, true, false, true};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(info.GetFileFlag(n), expected[n]) << "flag " << n;
    // Bit 6 is set in the resource, so false here shows that the number is refused, not that the
    // bit is clear.
    EXPECT_FALSE(info.GetFileFlag(6));
    EXPECT_FALSE(info.GetFileFlag(-1));
}

struct LengthCase {
    std::size_t stored;
    std::size_t answered;
};

// Lists the case by what it shows.
void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.stored << " characters";
}

class LongItems : public testing::TestWithParam<LengthCase> {};

TEST_P(LongItems, AreCutTo254Characters)
{
    std::string text;
    // A running alphabet instead of one repeated letter, so that a shifted or reordered text would
    // differ too.
    for (std::size_t i = 0; i < GetParam().stored; ++i)
        text.push_back(static_cast<char>('a' + i % 26));
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, madeUp("info-long-" + std::to_string(GetParam().stored) + ".elf",
                                    {.items = "VALUE \"Comments\", \"" + text + "\""}));
    // substr counts from the start, so what is cut must be the tail.
    EXPECT_EQ(info.GetVersionString(10), text.substr(0, GetParam().answered));
}

// The cases sit on both sides of the limit: 254 characters come back whole, 255 lose the last one.
INSTANTIATE_TEST_SUITE_P(VersionInfo, LongItems,
                         testing::Values(LengthCase{253, 253}, LengthCase{254, 254}, LengthCase{255, 254},
                                         LengthCase{300, 254}),
                         [](const auto& info) { return "Stored" + std::to_string(info.param.stored); });

TEST(VersionInfo, MissingAndEmptyItemsAreEmpty)
{
    RecordingMessageBoxes boxes;
    // The fixed version and the text "2.0" are written differently, so the check of kind 3 shows
    // that the text item is read and not the fixed number.
    TVersionInfo info(boxes, madeUp("info-sparse.elf", {.fixed = "FILEVERSION 2,0,0,0",
                                                        .items = "VALUE \"FileVersion\", \"2.0\"\n"
                                                                 "VALUE \"Comments\", \"\""}));
    EXPECT_EQ(info.GetVersionString(3), "2.0");
    // Kind 3 is left out because it has an item, and kind 0 because it comes from the translation.
    // Kind 10 is there but empty, and must look the same as the missing ones.
    for (int kind : {1, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(info.GetVersionString(kind), "") << "kind " << kind;
    EXPECT_EQ(info.GetStringValue("NoSuchItem"), "");
    EXPECT_TRUE(boxes.met.empty());
}

TEST(VersionInfo, ItemsComeFromTheTableOfTheFirstTranslation)
{
    // The tables stand in the opposite order to the translations. The first pair, 0x041D and 1252,
    // makes the key 041D04E4, which is the second table; taking the first table in the file would
    // give "second".
    const std::string file = executableWithVersionScript("info-two-tables.elf", R"(1 VERSIONINFO
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "ProductName", "second"
        END
        BLOCK "041D04E4"
        BEGIN
            VALUE "ProductName", "first"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x041D, 1252, 0x0409, 1200
    END
END)");
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, file);
    EXPECT_EQ(info.GetVersionString(8), "first");
    EXPECT_EQ(info.GetVersionString(0), "Swedish (Sweden)");
}

struct TranslationCase {
    // Becomes part of both the file's name and the test's name, so letters and digits only.
    const char* name;
    const char* translation; // the line of the VarFileInfo block
    const char* table;       // the key the items must be under
    const char* language;    // kind 0
};

// Lists the case by what it shows.
void PrintTo(const TranslationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Translations : public testing::TestWithParam<TranslationCase> {};

TEST_P(Translations, ChooseTheTableAndTheLanguage)
{
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, madeUp(std::string("info-translation-") + GetParam().name + ".elf",
                                    {.items = "VALUE \"ProductName\", \"found\"",
                                     .table = GetParam().table,
                                     .translation = GetParam().translation}));
    // The item is found only if the key made from the translation matches the table's.
    EXPECT_EQ(info.GetVersionString(8), "found");
    EXPECT_EQ(info.GetVersionString(0), GetParam().language);
}

// A missing code page counts as 0, so 0x0C09 alone leads to 0C090000, and no translation at all
// leads to eight zeros. With keys in upper case and in lower case both found, letter case must not
// matter in the lookup.
INSTANTIATE_TEST_SUITE_P(
    VersionInfo, Translations,
    testing::Values(
        TranslationCase{"OneWordHasCodePageZero", "VALUE \"Translation\", 0x0C09", "0C090000", "English (Australia)"},
        // ICU's name for the neutral language 0.
        TranslationCase{"NoneGivesAllZeros", "", "00000000", "Unknown language"},
        TranslationCase{"TableKeyInLowerCase", "VALUE \"Translation\", 0x0C09, 1252", "0c0904e4",
                        "English (Australia)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingResourceCase {
    const char* name;
    // A function instead of a path, so that the file is made when the test runs and not while the
    // cases are being registered.
    std::string (*file)();
    const char* message;
};

// Lists the case by what it shows.
void PrintTo(const MissingResourceCase& c, std::ostream* os)
{
    *os << c.name;
}

class WithoutResource : public testing::TestWithParam<MissingResourceCase> {};

TEST_P(WithoutResource, ShowsOnePlainBoxThenAnswersNothing)
{
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, GetParam().file());
    // Stops the test here if no box came, since the next lines index the first one.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.met[0].text, GetParam().message);
    for (int kind = 0; kind <= 10; ++kind)
        EXPECT_EQ(info.GetVersionString(kind), "") << "kind " << kind;
    for (int n = 0; n <= 5; ++n)
        EXPECT_FALSE(info.GetFileFlag(n)) << "flag " << n;
    // Counted again after all the queries: the failure is reported once, on construction, and
    // later calls add no box.
    EXPECT_EQ(boxes.met.size(), 1u);
}

// The number tells the cases apart: 1813 for a file that exists without the resource, 2 for a file
// that is not there. The second path adds ".gone" to a file just written, so its folder exists and
// only the file is missing.
INSTANTIATE_TEST_SUITE_P(
    VersionInfo, WithoutResource,
    testing::Values(
        MissingResourceCase{"ExecutableWithoutIt",
                            [] { return writeScratchFile("info-bare.elf", elfImage({{".text", "code"}})); },
                            "GetFileVersionInfoSize error #:1813"},
        MissingResourceCase{"MissingFile", [] { return writeScratchFile("info-here", "") + ".gone"; },
                            "GetFileVersionInfoSize error #:2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionInfo, ReadsTheResourceWindresCompiled)
{
    // value() throws if no resource was found in the .res file, which fails the test before an
    // executable is built.
    const std::string resource = versionResourceInResFile(readTestFile(BUNKWICK_TEST_DATA "/Tallyquill.res")).value();
    // The bytes from windres go into the section as they are, so this reads another compiler's
    // layout than the tests built from scripts.
    const std::string file =
        writeScratchFile("info-windres.elf", elfImage({{BUNKWICK_VERSION_SECTION, resource}}));
    RecordingMessageBoxes boxes;
    TVersionInfo info(boxes, file);
    EXPECT_EQ(info.GetVersionString(0), "German (Germany)");
    expectTallyquillItems(info);
}
