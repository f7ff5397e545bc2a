/*
 * Checks what TfrmAbout writes into its window, and how the measured widths of the texts and the
 * logo set the labels' places and the window's width. A test sets the fake view's measures first
 * and then calls create, which runs the form once over a made-up program file. What the form left
 * in the view and the boxes is read afterwards, so a measure set after create would change
 * nothing.
 */
#include "About.h"

#include "FakeAboutWindow.h"
#include "RecordingMessageBoxes.h"
#include "MadeUpProgram.h"
#include "ScratchFiles.h"

#include <gtest/gtest.h>

namespace {

using Label = AboutWindowView::Label;

class AboutBehaviour : public testing::Test {
protected:
    RecordingMessageBoxes boxes;
    FakeAboutWindow view;

    // The form lives only for this call; view and boxes belong to the fixture, which outlives it
    // and is made anew for each test.
    void create(const std::string& versionFile)
    {
        TfrmAbout about(view, boxes, versionFile);
        about.FormCreate();
    }
};

struct FlagCase {
    const char* what; // the made-up program, named after its file flags
    const char* versionLine;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.what; }
};

class VersionFlags : public AboutBehaviour, public testing::WithParamInterface<FlagCase> {};

TEST_P(VersionFlags, MarkOnlyAPrereleaseBuildAsBeta)
{
    create(madeUpProgram(GetParam().what));
    EXPECT_EQ(view.labels[Label::Version].caption, GetParam().versionLine);
    EXPECT_EQ(view.labels[Label::Version].left, 74);
    EXPECT_TRUE(boxes.met.empty());
}

// The name of a case is also the test's suffix, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Flags, VersionFlags,
                         testing::Values(FlagCase{"prerelease", "Version: 2.5.0.1 Beta"},
                                         FlagCase{"every_other_flag", "Version: 2.5.0.1"},
                                         FlagCase{"no_flag", "Version: 2.5.0.1"}),
                         [](const testing::TestParamInfo<FlagCase>& info) { return info.param.what; });

struct CentringCase {
    const char* what;
    int characterWidth;
    const char* program;
    const char* copyright;
    int clientWidth;
    int left;

    friend void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.what; }
};

class CopyrightLine : public AboutBehaviour, public testing::WithParamInterface<CentringCase> {};

TEST_P(CopyrightLine, IsCentredByHalvesCutTowardZeroInAWindowWideEnough)
{
    view.characterWidth = GetParam().characterWidth;
    create(madeUpProgram(GetParam().program));
    EXPECT_EQ(view.labels[Label::Copyright].caption, GetParam().copyright);
    EXPECT_EQ(view.client, GetParam().clientWidth);
    EXPECT_EQ(view.labels[Label::Copyright].left, GetParam().left);
}

// The window is 216 wide, and the line starts at half of that less half its
// width, while it keeps 8 to either edge; a wider line widens the window.
INSTANTIATE_TEST_SUITE_P(
    Widths, CopyrightLine,
    testing::Values(CentringCase{"even_width", 6, "no_flag", "made up", 216, 108 - 21},
                    // 7 × 7 = 49, whose half is cut to 24.
                    CentringCase{"odd_width", 7, "no_flag", "made up", 216, 108 - 24},
                    // 41 × 5 = 205: 8 + 205 + 8 = 221.
                    CentringCase{"wider_than_the_window_by_its_margins", 5, "wide_copyright",
                                 "Copyright 2026 by a made-up company, Ltd.", 221, 110 - 102},
                    // 41 × 7 = 287: 8 + 287 + 8 = 303, whose half is cut to 151, the line's to 143.
                    CentringCase{"wider_than_the_window", 7, "wide_copyright",
                                 "Copyright 2026 by a made-up company, Ltd.", 303, 151 - 143}),
    [](const testing::TestParamInfo<CentringCase>& info) { return info.param.what; });

TEST_F(AboutBehaviour, AVersionLineTooWideBesideTheLogoWidensTheWindow)
{
    // "Version: 2.5.0.1 Beta" has 21 characters: 74 + 21 × 8 + 8 = 250.
    view.characterWidth = 8;
    // The word Beta is needed here: without it the line has 16 characters, and 74 + 16 × 8 + 8 =
    // 210 still fits in 216.
    create(madeUpProgram("prerelease"));
    EXPECT_EQ(view.client, 250);
    EXPECT_EQ(view.labels[Label::Version].left, 74);
    // "made up", 56 wide, centred in the wider window.
    EXPECT_EQ(view.labels[Label::Copyright].left, 125 - 28);
}

TEST_F(AboutBehaviour, PlacesTheLinesBesideALogoOfAnyWidth)
{
    // The lines start 10 to the right of the logo, so a width of 100 puts them at 110.
    view.logo = 100;
    create(madeUpProgram("no_flag"));
    EXPECT_EQ(view.labels[Label::Title].left, 110);
    EXPECT_EQ(view.labels[Label::Version].left, 110);
}

TEST_F(AboutBehaviour, WithoutAVersionResourceShowsOneBoxAndEmptyLines)
{
    // The suffix makes a path that names no file, beside one that was really written.
    create(writeScratchFile("behaviour-about-here", "") + ".gone");
    // Stops the test when no box was shown, since met[0] below would then read past the end.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Plain);
    EXPECT_EQ(boxes.met[0].text, "GetFileVersionInfoSize error #:2");
    EXPECT_EQ(view.labels[Label::Version].caption, "Version: ");
    EXPECT_EQ(view.labels[Label::Copyright].caption, "");
    // An empty line has no width to halve, so it starts at the middle of the 216.
    EXPECT_EQ(view.labels[Label::Copyright].left, 108);
    EXPECT_EQ(view.labels[Label::Title].caption, "Bunkwick");
}

} // namespace
