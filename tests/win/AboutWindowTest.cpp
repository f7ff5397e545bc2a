/*
 * Drives the real About window, owned by a real main window, and reads the outcome back through
 * Win32 calls on its controls. The window is made late: filling it works without one, and handle()
 * brings it into being, so several tests depend on when handle() is first called. Modal behaviour
 * is tested by timers that run in the window's own message loop and post keys to the OK button.
 * The last tests fill the window through TfrmAbout, from the version resource of the program.
 */
#include "About.h"
#include "ControlQueries.h"
#include "Logo.h"
#include "RecordingMessageBoxes.h"
#include "Win32AboutWindow.h"
#include "Win32MainWindow.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace places = layout::frmAbout;

// How many windows of this thread `owner` owns.
int windowsOwnedBy(HWND owner)
{
    // The callback has no captures, as it must convert to a plain function pointer, so the owner
    // and the count travel together through the LPARAM.
    std::pair<HWND, int> count{owner, 0};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND each, LPARAM context) {
            auto* counted = reinterpret_cast<std::pair<HWND, int>*>(context);
            if (::GetWindow(each, GW_OWNER) == counted->first)
                ++counted->second;
            // TRUE keeps the enumeration going; FALSE would end it at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.second;
}

// Fills the window as the behaviour may, with a copyright line that widens
// it; answers the width the copyright line was given.
int fillWithAWideLine(Win32AboutWindow& window)
{
    window.setWindowCaption("About Tallyquill");
    window.setLabelCaption(AboutWindowView::Label::Title, "Tallyquill");
    window.setLabelCaption(AboutWindowView::Label::Version, "Version: 2.5.0.1");
    const int width = window.setLabelCaption(AboutWindowView::Label::Copyright,
                                             "Copyright \xC2\xA9 2026 the long-named makers of Tallyquill and friends");
    window.widenClient(width + 16);
    window.moveLabel(AboutWindowView::Label::Copyright, 8);
    window.moveLabel(AboutWindowView::Label::Title, 80);
    return width;
}

class AboutWindowTest : public ::testing::Test {
protected:
    // The owner is declared first because the About window takes its handle. Members are destroyed
    // in reverse order, so the owner also goes last.
    Win32MainWindow owner{::GetModuleHandleW(nullptr)};
    Win32AboutWindow about{::GetModuleHandleW(nullptr), owner.handle(), logoJpeg()};
    // Asking for a control makes the window if it is not there yet, because it goes through
    // handle().
    HWND control(int id) { return ::GetDlgItem(about.handle(), id); }
};

TEST_F(AboutWindowTest, HasACaptionButNoSystemMenuAndOkIsTheDefaultButton)
{
    const auto style = ::GetWindowLongW(about.handle(), GWL_STYLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. A plain test for non-zero would
    // pass for a window with just a border.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(style & WS_SYSMENU) << "no close box, no caption buttons";
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(::GetWindow(about.handle(), GW_OWNER), owner.handle());
    EXPECT_FALSE(::IsWindowVisible(about.handle())) << "made hidden";

    RECT client;
    ::GetClientRect(about.handle(), &client);
    // A client rectangle starts at 0,0, so right and bottom are the width and height.
    EXPECT_EQ(client.right, places::ClientWidth);
    EXPECT_EQ(client.bottom, places::ClientHeight);

    const HWND ok = control(Win32AboutWindow::btnOK);
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared whole.
    EXPECT_EQ(::GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    wchar_t caption[16];
    ::GetWindowTextW(ok, caption, 16);
    EXPECT_STREQ(caption, L"OK");
    const RECT place = placeInParent(ok);
    EXPECT_EQ(place.left, places::btnOK.left);
    EXPECT_EQ(place.top, places::btnOK.top);
    EXPECT_EQ(place.right - place.left, places::btnOK.width);
    EXPECT_EQ(place.bottom - place.top, places::btnOK.height);
}

// The picture's place is laid out when the window is made; the picture is
// decoded and drawn there when the window first shows.
TEST_F(AboutWindowTest, ShowsTheLogoAsA64PixelPictureAtTheCornerOnceShown)
{
    EXPECT_EQ(about.logoWidth(), 64);
    const HWND picture = control(Win32AboutWindow::Image1);
    const auto shownBitmap = [&] {
        // STM_GETIMAGE answers with the bitmap the control holds now, or null when it has none, so
        // it can be asked before and after the window shows.
        return reinterpret_cast<HBITMAP>(::SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    };
    EXPECT_EQ(shownBitmap(), nullptr) << "not decoded while the window is hidden";
    RECT place = placeInParent(picture);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, 64);
    EXPECT_EQ(place.bottom, 64);

    ::SetTimer(about.handle(), 1, 0, [](HWND window, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(window, id);
        ::PostMessageW(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_RETURN, 0);
    });
    // This call returns only when the window closes. The timer set above runs inside its loop and
    // posts Enter to the OK button; without it the test would wait here for ever.
    about.showModal();
    const HBITMAP bitmap = shownBitmap();
    ASSERT_NE(bitmap, nullptr);
    BITMAP size{};
    ::GetObjectW(bitmap, sizeof size, &size);
    // The bitmap's own size is checked as well as the control's, since the place was 64 by 64
    // before there was a picture.
    EXPECT_EQ(size.bmWidth, 64);
    EXPECT_EQ(size.bmHeight, 64);
    place = placeInParent(picture);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, 64);
}

TEST_F(AboutWindowTest, LabelsSizeToTheirTextAndMoveWhereTheyAreTold)
{
    const int width = about.setLabelCaption(AboutWindowView::Label::Copyright, "Copyright \xC2\xA9 2026 someone");
    const HWND label = control(Win32AboutWindow::lblCopyright);
    wchar_t text[64];
    ::GetWindowTextW(label, text, 64);
    // The caption went in as UTF-8, where the sign takes two bytes, C2 A9, and has to come back as
    // the one character U+00A9.
    EXPECT_STREQ(text, L"Copyright \u00A9 2026 someone");
    // The bounds are loose because the exact width depends on the font.
    EXPECT_GT(width, 80);
    EXPECT_LT(width, places::ClientWidth);
    about.moveLabel(AboutWindowView::Label::Copyright, -5);
    const RECT place = placeInParent(label);
    EXPECT_EQ(place.left, -5) << "where it is told, even left of the window";
    EXPECT_EQ(place.top, places::lblCopyright.top);
    // Moving a label changes its left edge alone: top, width and the window's client area stay as
    // they were.
    EXPECT_EQ(place.right - place.left, width);
    EXPECT_EQ(about.clientWidth(), places::ClientWidth);
}

TEST_F(AboutWindowTest, WidensItsClientAreaAndKeepsOkWhereItWasToTheCentre)
{
    about.widenClient(300);
    EXPECT_EQ(about.clientWidth(), 300);
    RECT client;
    ::GetClientRect(about.handle(), &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, places::ClientHeight);
    const RECT ok = placeInParent(control(Win32AboutWindow::btnOK));
    // OK moves by half of what the window gains, so its distance to the centre stays the same. A
    // gain of 60 pixels moves it by 30.
    EXPECT_EQ(ok.left, places::btnOK.left + (300 - places::ClientWidth) / 2);
    EXPECT_EQ(ok.right - ok.left, places::btnOK.width);
    EXPECT_EQ(ok.top, places::btnOK.top);
}

TEST_F(AboutWindowTest, EnterClosesTheModalWindowEscapeDoesNotAndTheOwnerWaits)
{
    // Seen from inside the window's own loop, by timers it runs.
    static HWND ownerWindow;
    static bool ownerWasDisabled;
    static bool openAfterEscape;
    // The timer callbacks cannot capture, so they reach the test through statics. Statics outlive
    // one run of the test, hence they are set anew here.
    ownerWindow = owner.handle();
    ownerWasDisabled = false;
    openAfterEscape = false;
    ::SetTimer(about.handle(), 1, 0, [](HWND window, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(window, id);
        // This has to be read while the modal loop runs, as the owner is enabled again by the time
        // showModal() returns.
        ownerWasDisabled = !::IsWindowEnabled(ownerWindow);
        ::PostMessageW(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
        // Timers come after the posted key.
        ::SetTimer(window, 2, 0, [](HWND window, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(window, id);
            // If Escape had closed the window, it would be hidden by now. The Enter that follows
            // ends the loop.
            openAfterEscape = ::IsWindowVisible(window);
            ::PostMessageW(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_RETURN, 0);
        });
    });
    about.showModal();
    EXPECT_TRUE(ownerWasDisabled) << "the main window takes no input while About is up";
    EXPECT_TRUE(openAfterEscape) << "Escape is not bound";
    // Both windows are back in their state from before the call: the owner takes input and About
    // is hidden but not destroyed.
    EXPECT_TRUE(::IsWindowEnabled(owner.handle()));
    EXPECT_FALSE(::IsWindowVisible(about.handle()));
}

// The window is made when first needed; what it was filled with before, it
// shows just as if it had been filled after.
TEST_F(AboutWindowTest, FilledBeforeItIsMadeItShowsTheSameAsFilledAfter)
{
    // The result is not needed; the call makes the window, so that about is filled after that and
    // early before it.
    about.handle();
    const int widthFilledAfter = fillWithAWideLine(about);
    Win32AboutWindow early{::GetModuleHandleW(nullptr), owner.handle(), logoJpeg()};
    const int widthFilledBefore = fillWithAWideLine(early);
    EXPECT_EQ(widthFilledBefore, widthFilledAfter);
    // Filling sets the client width to the line plus 16, so a line no wider than this would not
    // widen anything and the comparison would prove less.
    EXPECT_GT(widthFilledBefore, places::ClientWidth - 16) << "a line that widens the window";

    // The first call of handle() on early, which makes its window from what was stored.
    EXPECT_EQ(textOf(early.handle()), L"About Tallyquill");
    RECT client;
    ::GetClientRect(early.handle(), &client);
    EXPECT_EQ(client.right, widthFilledAfter + 16);
    EXPECT_EQ(client.bottom, places::ClientHeight);
    for (const int id : {Win32AboutWindow::btnOK, Win32AboutWindow::Image1, Win32AboutWindow::lblTitle,
                         Win32AboutWindow::lblVersion, Win32AboutWindow::lblCopyright}) {
        const HWND made = ::GetDlgItem(early.handle(), id);
        const HWND filled = control(id);
        EXPECT_EQ(textOf(made), textOf(filled)) << "control " << id;
        const RECT madePlace = placeInParent(made);
        const RECT filledPlace = placeInParent(filled);
        EXPECT_TRUE(::EqualRect(&madePlace, &filledPlace))
            << "control " << id << " at " << madePlace.left << "," << madePlace.top << " to " << madePlace.right
            << "," << madePlace.bottom << ", filled after at " << filledPlace.left << "," << filledPlace.top << " to "
            << filledPlace.right << "," << filledPlace.bottom;
    }
}

TEST_F(AboutWindowTest, FillingItAtStartMakesNoWindowUntilItIsNeeded)
{
    RecordingMessageBoxes boxes;
    TfrmAbout form(about, boxes, BUNKWICK_EXECUTABLE);
    form.FormCreate();
    // The fixture's About window object already exists at this point, but FormCreate() has only
    // filled it, so the owner has no window of its own yet.
    EXPECT_EQ(windowsOwnedBy(owner.handle()), 0);
    about.handle();
    EXPECT_EQ(windowsOwnedBy(owner.handle()), 1);
}

// The program's own version resource, as windres compiled it from the same
// script as the Linux build's, fills the lines.
TEST_F(AboutWindowTest, FilledFromTheProgramsOwnVersionResource)
{
    RecordingMessageBoxes boxes;
    TfrmAbout form(about, boxes, BUNKWICK_EXECUTABLE);
    form.FormCreate();
    // No message box means that the version resource was found and read; the texts below would
    // otherwise have another source.
    EXPECT_TRUE(boxes.met.empty());
    wchar_t caption[64];
    ::GetWindowTextW(about.handle(), caption, 64);
    EXPECT_STREQ(caption, L"About Bunkwick");
    struct Line {
        int id;
        const wchar_t* text;
        int left;
        int top;
    };
    const HWND copyright = control(Win32AboutWindow::lblCopyright);
    RECT copyrightPlace = placeInParent(copyright);
    // The width depends on the font, so it is measured and the expected left edge worked out from
    // it.
    const int copyrightWidth = copyrightPlace.right - copyrightPlace.left;
    const std::vector<Line> lines = {
        {Win32AboutWindow::lblTitle, L"Bunkwick", 74, places::lblTitle.top},
        {Win32AboutWindow::lblVersion, L"Version: 1.0.1.0", 74, places::lblVersion.top},
        // The copyright sign comes through as one character.
        {Win32AboutWindow::lblCopyright, L"Copyright \u00A9 2026 the Bunkwick project",
         about.clientWidth() / 2 - copyrightWidth / 2, places::lblCopyright.top},
    };
    for (const Line& line : lines) {
        const HWND label = control(line.id);
        wchar_t text[128];
        ::GetWindowTextW(label, text, 128);
        EXPECT_STREQ(text, line.text);
        const RECT place = placeInParent(label);
        EXPECT_EQ(place.left, line.left) << "line " << line.id;
        EXPECT_EQ(place.top, line.top) << "line " << line.id;
    }
}

} // namespace
