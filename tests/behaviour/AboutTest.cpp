#include "About.h"

#include "FakeAboutWindow.h"
#include "RecordingMessageBoxes.h"
#include "ScratchFiles.h"

#include <gtest/gtest.h>

namespace {

using Label = AboutWindowView::Label;

std::string madeUpProgram(const std::string& name, const std::string& fileFlags, const std::string& copyright)
{
    return executableWithVersionScript(name, R"(1 VERSIONINFO
FILEVERSION 2,5,0,1
FILEFLAGSMASK 0x3F
FILEFLAGS )" + fileFlags + R"(
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "0C0904E4"
        BEGIN
            VALUE "FileVersion", "2.5.0.1"
            VALUE "LegalCopyright", ")" + copyright + R"("
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x0C09, 1252
    END
END)");
}

class AboutBehaviour : public testing::Test {
protected:
    RecordingMessageBoxes boxes;
    FakeAboutWindow view;

    void create(const std::string& versionFile)
    {
        TfrmAbout about(view, boxes, versionFile);
        about.FormCreate();
    }
};

TEST_F(AboutBehaviour, ShowsTheProgramsOwnNameVersionAndCopyright)
{
    create(BUNKWICK_EXECUTABLE);
    EXPECT_EQ(view.caption, "About Bunkwick");
    EXPECT_EQ(view.labels[Label::Title].caption, "Bunkwick");
    EXPECT_EQ(view.labels[Label::Version].caption, "Version: 1.0.1.0");
    EXPECT_EQ(view.labels[Label::Copyright].caption, "Copyright \u00A9 2026 the Bunkwick project");
    EXPECT_EQ(view.labels[Label::Title].left, 74);
    EXPECT_EQ(view.labels[Label::Version].left, 74);
    EXPECT_TRUE(boxes.met.empty());
}

struct FlagCase {
    const char* what;
    const char* fileFlags;
    const char* versionLine;

    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.what; }
};

class VersionFlags : public AboutBehaviour, public testing::WithParamInterface<FlagCase> {};

TEST_P(VersionFlags, MarkOnlyAPrereleaseBuildAsBeta)
{
    create(madeUpProgram(std::string("about-flags-") + GetParam().what, GetParam().fileFlags, "made up"));
    EXPECT_EQ(view.labels[Label::Version].caption, GetParam().versionLine);
    EXPECT_EQ(view.labels[Label::Version].left, 74);
    EXPECT_TRUE(boxes.met.empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, VersionFlags,
                         testing::Values(FlagCase{"prerelease", "0x2", "Version: 2.5.0.1 Beta"},
                                         FlagCase{"every_other_flag", "0x3D", "Version: 2.5.0.1"},
                                         FlagCase{"none", "0x0", "Version: 2.5.0.1"}),
                         [](const testing::TestParamInfo<FlagCase>& info) { return info.param.what; });

struct CentringCase {
    const char* what;
    int characterWidth;
    const char* copyright;
    int left;

    friend void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.what; }
};

class CopyrightLine : public AboutBehaviour, public testing::WithParamInterface<CentringCase> {};

TEST_P(CopyrightLine, IsCentredByHalvesCutTowardZero)
{
    view.characterWidth = GetParam().characterWidth;
    create(madeUpProgram(std::string("about-centring-") + GetParam().what, "0x0", GetParam().copyright));
    EXPECT_EQ(view.labels[Label::Copyright].caption, GetParam().copyright);
    EXPECT_EQ(view.labels[Label::Copyright].left, GetParam().left);
}

// The window is 216 wide: the line starts at 108 less half its width.
INSTANTIATE_TEST_SUITE_P(
    Widths, CopyrightLine,
    testing::Values(CentringCase{"even_width", 6, "made up", 108 - 21},
                    // 7 × 7 = 49, whose half is cut to 24.
                    CentringCase{"odd_width", 7, "made up", 108 - 24},
                    // 41 × 7 = 287, whose half is cut to 143: the line starts left of the window.
                    CentringCase{"wider_than_the_window", 7, "Copyright 2026 by a made-up company, Ltd.", 108 - 143}),
    [](const testing::TestParamInfo<CentringCase>& info) { return info.param.what; });

TEST_F(AboutBehaviour, PlacesTheLinesBesideALogoOfAnyWidth)
{
    view.logo = 100;
    create(madeUpProgram("about-wide-logo", "0x0", "made up"));
    EXPECT_EQ(view.labels[Label::Title].left, 110);
    EXPECT_EQ(view.labels[Label::Version].left, 110);
}

TEST_F(AboutBehaviour, WithoutAVersionResourceShowsOneBoxAndEmptyLines)
{
    create(writeScratchFile("about-no-resource", "no executable"));
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.met[0].text, "GetFileVersionInfoSize error #:193");
    EXPECT_EQ(view.labels[Label::Version].caption, "Version: ");
    EXPECT_EQ(view.labels[Label::Copyright].caption, "");
    EXPECT_EQ(view.labels[Label::Copyright].left, 108);
    EXPECT_EQ(view.labels[Label::Title].caption, "Bunkwick");
}

} // namespace
