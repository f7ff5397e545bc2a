/*
 * Checks the arithmetic that fits the chooser's controls to their texts, on plain numbers and
 * without a window. placesForStatus takes the height of the status line and the room on the
 * screen, and widenedButtons then adjusts its result for the widths of the captions. Most
 * expectations are differences from the drawn layout, so they hold on to its distances rather than
 * to fixed coordinates.
 */
#include "WindowLayout.h"

#include <gtest/gtest.h>

namespace {

namespace places = layout::frmChooser;

// The height the line under the list needs, the screen's room for the
// window's client area, and how much the window then grows and the list
// gives up.
struct StatusCase {
    const char* what;
    int statusHeight;
    int roomHeight;
    int grows;
    int listGivesUp;

    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.what; }
};

class StatusLine : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, IsShownWholeWithTheButtonsBelowIt)
{
    // The extra height is shared out: what the window grows by and what the list gives up together
    // make up what the line needs beyond its drawn height.
    const StatusCase& c = GetParam();
    const places::StatusPlaces placed = places::placesForStatus(c.statusHeight, c.roomHeight);

    EXPECT_EQ(placed.clientHeight, places::ClientHeight + c.grows);
    EXPECT_EQ(placed.lstCopies.height, places::lstCopies.height - c.listGivesUp);
    EXPECT_GE(placed.lstCopies.height, places::MinListHeight);
    // The line starts under the list, as far below it as before, and holds
    // every line it needs.
    EXPECT_EQ(placed.lblStatus.top - (placed.lstCopies.top + placed.lstCopies.height),
              places::lblStatus.top - (places::lstCopies.top + places::lstCopies.height));
    // At least, not exactly: a line that needs 13 keeps the greater height it was drawn with.
    EXPECT_GE(placed.lblStatus.height, c.statusHeight);
    // The buttons keep their distance from the line and from the bottom.
    for (const auto& [button, before] : {std::pair{placed.btnBrowse, places::btnBrowse},
                                         std::pair{placed.btnOK, places::btnOK},
                                         std::pair{placed.btnCancel, places::btnCancel}}) {
        EXPECT_EQ(button.top - (placed.lblStatus.top + placed.lblStatus.height),
                  before.top - (places::lblStatus.top + places::lblStatus.height));
        // Measured from the bottom edge, so the buttons must move down by exactly what the window
        // grows.
        EXPECT_EQ(placed.clientHeight - button.top, places::ClientHeight - before.top);
        EXPECT_EQ(button.left, before.left);
    }
}

// Lines are 14 high here and the status line is drawn for two, 28. Eight need 112, which is 84
// more; with room for 20 the window takes 20 and the list gives up the other 64. In the last case
// the list stops at MinListHeight and the window grows by the rest, although that goes beyond the
// room of 100.
INSTANTIATE_TEST_SUITE_P(
    Heights, StatusLine,
    testing::Values(StatusCase{"one_line_keeps_the_window_as_drawn", 13, 700, 0, 0},
                    StatusCase{"two_lines_keep_the_window_as_drawn", places::lblStatus.height, 700, 0, 0},
                    StatusCase{"eight_lines_grow_the_window_by_the_six_more", 8 * 14, 700, 6 * 14, 0},
                    StatusCase{"a_short_screen_takes_the_rest_from_the_list", 8 * 14, places::ClientHeight + 20,
                               20, 8 * 14 - places::lblStatus.height - 20},
                    StatusCase{"the_list_keeps_its_least_height_on_any_screen", 20 * 14, 100,
                               20 * 14 - places::lblStatus.height - (places::lstCopies.height - places::MinListHeight),
                               places::lstCopies.height - places::MinListHeight}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.what; });

} // namespace

namespace {

// The captions' needs, and where each button then lies.
struct ButtonsCase {
    const char* what;
    // The widths the captions need, in the order Browse, OK, Cancel.
    places::ButtonNeeds needs;
    layout::Place browse;
    layout::Place ok;
    layout::Place cancel;

    friend void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << c.what; }
};

class ChooserButtons : public testing::TestWithParam<ButtonsCase> {};

TEST_P(ChooserButtons, GrowForTheirCaptionsApartFromEachOther)
{
    const ButtonsCase& c = GetParam();
    // No status height and ample room leave the drawn places as they are, so the changes checked
    // below come from the widths alone.
    const places::StatusPlaces placed = places::widenedButtons(places::placesForStatus(0, 1000), c.needs);
    EXPECT_EQ(placed.btnBrowse, c.browse);
    EXPECT_EQ(placed.btnOK, c.ok);
    EXPECT_EQ(placed.btnCancel, c.cancel);
    EXPECT_LT(placed.btnBrowse.left + placed.btnBrowse.width, placed.btnOK.left);
}

// A need below the drawn width changes nothing: OK stays 75 wide for a need of 30. Cancel keeps
// its right edge at 382 + 90 = 472 and pushes OK's right edge from 391 to 376, which keeps the gap
// of 6 between them. Browse keeps its left edge at 8 and grows to the right.
INSTANTIATE_TEST_SUITE_P(
    Captions, ChooserButtons,
    testing::Values(
        ButtonsCase{"captions_that_fit_keep_the_layout", {60, 30, 50}, places::btnBrowse, places::btnOK, places::btnCancel},
        ButtonsCase{"a_long_browse_grows_to_the_right",
                    {96, 30, 50},
                    {8, 203, 96, 25},
                    places::btnOK,
                    places::btnCancel},
        ButtonsCase{"a_long_cancel_grows_to_the_left_and_takes_ok_along",
                    {60, 30, 90},
                    places::btnBrowse,
                    {301, 203, 75, 25},
                    {382, 203, 90, 25}},
        ButtonsCase{"a_long_ok_grows_to_the_left_keeping_its_gap",
                    {60, 85, 50},
                    places::btnBrowse,
                    {306, 203, 85, 25},
                    places::btnCancel}),
    [](const testing::TestParamInfo<ButtonsCase>& info) { return std::string(info.param.what); });

} // namespace
