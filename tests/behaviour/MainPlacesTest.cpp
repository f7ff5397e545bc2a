/*
 * Checks how the main window's layout grows when its texts need more room than the English ones. A
 * test hands a set of needed widths to MainPlaces::forNeeds and compares the result with the
 * constants of layout::frmMain. Texts that fit must leave the layout alone; a longer one may move
 * or widen just what its own row holds, and the window follows. Most tests start from the widths
 * in English and raise one, so a difference has one cause.
 */
#include "MainPlaces.h"

#include <gtest/gtest.h>

#include <ostream>

namespace layout {

// It stands in Place's own namespace because GoogleTest finds it by argument-dependent lookup; a
// failed comparison then prints the four numbers instead of raw bytes.
void PrintTo(const Place& p, std::ostream* os)
{
    *os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

} // namespace layout

namespace {

namespace places = layout::frmMain;

// What the English texts need in Tahoma 8 pt, and the room a wider font
// takes for them: both fit the layout as it is.
const MainPlaces::Needs English{190, 155, 40, 50, 45, 60};
const MainPlaces::Needs EnglishInAWiderFont{230, 194, 60, 70, 75, 70};

class MainPlacesForNeeds : public testing::TestWithParam<MainPlaces::Needs> {};

TEST_P(MainPlacesForNeeds, KeepTheLayoutWhereEveryTextFits)
{
    const MainPlaces grown = MainPlaces::forNeeds(GetParam());
    EXPECT_EQ(grown.clientWidth, places::ClientWidth);
    EXPECT_EQ(grown.clientHeight, places::ClientHeight);
    EXPECT_EQ(grown.edtFN, places::edtFN);
    EXPECT_EQ(grown.btnSave, places::btnSave);
    EXPECT_EQ(grown.btnReadme, places::btnReadme);
    EXPECT_EQ(grown.btnCancel, places::btnCancel);
    // Just the top is compared here: where the labels start is checked for the English widths
    // alone, in a test of its own.
    EXPECT_EQ(grown.Label1.top, places::Label1.top);
    EXPECT_EQ(grown.Label2.top, places::Label2.top);
    EXPECT_EQ(grown.Label1.width, GetParam().newFolder);
    EXPECT_EQ(grown.Label2.width, GetParam().currentFolder);
}

INSTANTIATE_TEST_SUITE_P(English, MainPlacesForNeeds, testing::Values(English, EnglishInAWiderFont),
                         [](const testing::TestParamInfo<MainPlaces::Needs>& info) {
                             return info.index == 0 ? std::string("in_tahoma") : std::string("in_a_wider_font");
                         });

TEST(MainPlaces, KeepTheLabelsWhereTheLayoutPutsThemForTextsThatFit)
{
    const MainPlaces grown = MainPlaces::forNeeds(English);
    EXPECT_EQ(grown.Label1.left, places::Label1.left);
    EXPECT_EQ(grown.Label2.left, places::Label2.left);
}

TEST(MainPlaces, MoveTheNameBoxAndWidenTheWindowForALongNewFolderLabel)
{
    MainPlaces::Needs needs = English;
    // The box is laid out at 202. The label now ends at 8 + 250 = 258, so box and window edge both
    // move by 56.
    needs.newFolder = 250;
    const MainPlaces grown = MainPlaces::forNeeds(needs);
    EXPECT_EQ(grown.Label1.left, 8) << "the label keeps the buttons' margin";
    EXPECT_EQ(grown.edtFN.left, 8 + 250) << "the box starts where the label ends";
    EXPECT_EQ(grown.edtFN.width, places::edtFN.width);
    EXPECT_EQ(grown.clientWidth, places::ClientWidth + grown.edtFN.left - places::edtFN.left)
        << "the room right of the box stays as laid out";
    EXPECT_EQ(grown.btnCancel, places::btnCancel) << "the buttons stay where they are";
}

TEST(MainPlaces, WidenTheWindowForALongCurrentFolderLabelWithAMarginEachSide)
{
    MainPlaces::Needs needs = English;
    needs.currentFolder = 300;
    const MainPlaces grown = MainPlaces::forNeeds(needs);
    EXPECT_EQ(grown.clientWidth, 8 + 300 + 8);
    EXPECT_EQ(grown.Label2.left, 8);
    EXPECT_EQ(grown.edtFN, places::edtFN);
}

TEST(MainPlaces, WidenAButtonAndPushTheOnesAfterItAlong)
{
    MainPlaces::Needs needs = English;
    // The button is laid out 75 wide, so a need of 100 pushes Cancel and the window's edge 25 to
    // the right.
    needs.readme = 100;
    const MainPlaces grown = MainPlaces::forNeeds(needs);
    EXPECT_EQ(grown.btnSave, places::btnSave);
    EXPECT_EQ(grown.btnReadme.left, places::btnReadme.left);
    EXPECT_EQ(grown.btnReadme.width, 100);
    EXPECT_EQ(grown.btnCancel.left, places::btnCancel.left + 25);
    EXPECT_EQ(grown.btnCancel.width, places::btnCancel.width);
    EXPECT_EQ(grown.clientWidth, places::ClientWidth + 25) << "the room right of Cancel stays as laid out";
}

TEST(MainPlaces, TakeTheWidestRowThatNeedsMoreRoom)
{
    MainPlaces::Needs needs = English;
    needs.newFolder = 250; // a window of 270 + 56
    needs.cancel = 120; // a window of 270 + 45
    needs.currentFolder = 290; // a window of 306
    // The rows compete and do not add up: 326, 315, 306 and 280 give 326. At 400 the menu bar
    // wins, with no margin added.
    needs.menuBar = 280;
    EXPECT_EQ(MainPlaces::forNeeds(needs).clientWidth, 326);
    needs.menuBar = 400;
    EXPECT_EQ(MainPlaces::forNeeds(needs).clientWidth, 400) << "the menu bar's titles all show";
}

} // namespace
