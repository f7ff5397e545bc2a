/*
 * Tests the Windows main window without the form behind it: the placing, order and fonts of its
 * controls, its menu, scaling, texts, tooltip and events. The fixture makes a new window for each
 * test, which is then questioned through Win32 calls and sent messages. Expected places come from
 * the shared layout at 96 dots per inch, and the scaling tests announce 144, one and a half times
 * as much. Handlers are replaced by small recorders, so what is checked is which of them ran, and
 * when.
 */
#include "ControlQueries.h"
#include "Win32MainWindow.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace places = layout::frmMain;

struct ControlRow {
    const char* name;
    int id;
    const wchar_t* className;
    const wchar_t* caption;
    layout::Place place; // at 96 dots per inch, client pixels; a label's width is its text's
    bool tabStop;
    // Zero marks a control that keeps the layout's own width.
    int endBy = 0; // where a label's text must end, the label moving left for it
};

std::wstring classOf(HWND window)
{
    std::wstring name(64, L'\0');
    name.resize(static_cast<std::size_t>(::GetClassNameW(window, name.data(), 64)));
    return name;
}

LOGFONTW fontOf(HWND control)
{
    LOGFONTW font{};
    // A control that was never given a font returns null here. The structure then stays zeroed,
    // and the checks on height and face name fail.
    const auto handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof font, &font);
    return font;
}


::testing::AssertionResult samePlace(const RECT& seen, const RECT& expected)
{
    // The result carries both rectangles in its message, so a failure shows where the control was
    // and where it belonged.
    if (seen.left == expected.left && seen.top == expected.top && seen.right == expected.right
        && seen.bottom == expected.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << seen.left << "," << seen.top << " to " << seen.right << ","
                                         << seen.bottom << ", expected " << expected.left << "," << expected.top
                                         << " to " << expected.right << "," << expected.bottom;
}

class MainWindowTest : public ::testing::Test {
protected:
    // A quit request is kept for the thread and would outlive this test's window.
    ~MainWindowTest() override { dropQuitRequest(); }

    Win32MainWindow window{::GetModuleHandleW(nullptr)};
    HWND control(int id) const { return ::GetDlgItem(window.handle(), id); }
};

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThemAt96Dpi)
{
    // The test stops here at any other resolution, since every number below would then be wrong.
    ASSERT_EQ(ControlLayout::dpiOf(window.handle()), 96u) << "the test display runs at 96 dots per inch";
    RECT client;
    ::GetClientRect(window.handle(), &client);
    // A client rectangle starts at 0,0, so its right and bottom edges are the width and height.
    EXPECT_EQ(client.right, places::ClientWidth);
    EXPECT_EQ(client.bottom, places::ClientHeight);

    const std::vector<ControlRow> rows = {
        {"edtFN", Win32MainWindow::edtFN, L"Edit", L"", places::edtFN, true},
        {"btnSave", Win32MainWindow::btnSave, L"Button", L"Save", places::btnSave, true},
        {"btnReadme", Win32MainWindow::btnReadme, L"Button", L"Readme", places::btnReadme, true},
        {"btnCancel", Win32MainWindow::btnCancel, L"Button", L"Cancel", places::btnCancel, true},
        {"Label1", Win32MainWindow::Label1, L"Static", L"New save folder: My Documents\\", places::Label1, false,
         places::edtFN.left},
        {"Label2", Win32MainWindow::Label2, L"Static", L"Current save folder: My Documents\\SH3", places::Label2,
         false, places::ClientWidth},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND each = control(row.id);
        // Ends the test at a missing control, as the questions below need a real window.
        ASSERT_NE(each, nullptr);
        EXPECT_EQ(classOf(each), row.className);
        EXPECT_EQ(textOf(each), row.caption);
        // Wine's Tahoma runs a little wider than Windows' own, so the labels'
        // widths are their text's rather than fixed numbers.
        RECT expected{row.place.left, row.place.top, row.place.left + row.place.width,
                      row.place.top + row.place.height};
        if (row.endBy != 0) {
            // A label keeps the layout's left edge unless its text would run past endBy. With an
            // edge of 20 and an end of 200, a text 170 wide stays at 20 and ends at 190, while one
            // 190 wide moves left to 10.
            const int width = textSize(each).cx;
            expected.left = std::min<LONG>(expected.left, row.endBy - width);
            expected.right = expected.left + width;
        }
        EXPECT_TRUE(samePlace(placeInParent(each), expected));
        EXPECT_EQ((::GetWindowLongW(each, GWL_STYLE) & WS_TABSTOP) != 0, row.tabStop);
        const LOGFONTW font = fontOf(each);
        // Eight points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The
        // minus sign asks for the height of the characters rather than of the whole line cell.
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    }
    EXPECT_FALSE(::IsWindowEnabled(control(Win32MainWindow::btnSave))) << "Save is off until a name is typed";
    EXPECT_EQ(::SendMessageW(control(Win32MainWindow::edtFN), EM_GETLIMITTEXT, 0, 0), places::NameMaxLength);
}

// Windows' accessibility names an edit box after the static just before it
// in the window's order, which a screen reader then reads for the box.
TEST_F(MainWindowTest, TheNameBoxComesRightAfterItsLabel)
{
    // GW_HWNDPREV gives the sibling just above in the window order. Read from the top, the two
    // checks together fix the order as Label2, Label1, edtFN.
    EXPECT_EQ(::GetWindow(control(Win32MainWindow::edtFN), GW_HWNDPREV), control(Win32MainWindow::Label1));
    EXPECT_EQ(::GetWindow(control(Win32MainWindow::Label1), GW_HWNDPREV), control(Win32MainWindow::Label2))
        << "the upper label comes first, before the line it stands over";
}

TEST_F(MainWindowTest, TabGoesFromTheNameBoxThroughTheButtonsInOrder)
{
    ::EnableWindow(control(Win32MainWindow::btnSave), TRUE);
    // Save had to be enabled first, because the search for the next tab stop passes over disabled
    // controls.
    std::vector<int> order;
    HWND each = control(Win32MainWindow::edtFN);
    // Each control is recorded before moving on, so after four rounds the variable holds the fifth
    // stop, which must be the first one again.
    for (int step = 0; step < 4; ++step) {
        order.push_back(::GetDlgCtrlID(each));
        each = ::GetNextDlgTabItem(window.handle(), each, FALSE);
    }
    EXPECT_EQ(order, (std::vector<int>{Win32MainWindow::edtFN, Win32MainWindow::btnSave, Win32MainWindow::btnReadme,
                                       Win32MainWindow::btnCancel}));
    EXPECT_EQ(::GetDlgCtrlID(each), Win32MainWindow::edtFN) << "and round again";
}

TEST_F(MainWindowTest, FrameIsFixedWithCaptionButtonsAndTheButtonFaceBackground)
{
    const auto style = ::GetWindowLongW(window.handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    // The maximize box is there although the border cannot be dragged; the two styles are
    // independent.
    EXPECT_FALSE(style & WS_THICKFRAME) << "not resizable";
    // A window class may name a system colour instead of a brush, stored as the colour's number
    // plus one so that colour 0 is not taken for no brush.
    EXPECT_EQ(::GetClassLongPtrW(window.handle(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    // The mask cuts the button's kind out of its other style bits. A default button would have
    // BS_DEFPUSHBUTTON there instead.
    for (const int button : {Win32MainWindow::btnSave, Win32MainWindow::btnReadme, Win32MainWindow::btnCancel})
        EXPECT_EQ(::GetWindowLongW(control(button), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << "none is the default";
}

TEST_F(MainWindowTest, MenuBarHoldsFileExitAndHelpAboutWithTheirMnemonics)
{
    const HMENU bar = ::GetMenu(window.handle());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(::GetMenuItemCount(bar), 2);
    struct Item {
        const wchar_t* title;
        const wchar_t* command;
        UINT id;
    };
    const Item items[] = {{L"&File", L"E&xit", Win32MainWindow::mnuExit},
                          {L"&Help", L"&About", Win32MainWindow::mnuAbout}};
    for (int position = 0; position < 2; ++position) {
        wchar_t text[64];
        ::GetMenuStringW(bar, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
        // The text is returned with its ampersand, so the comparison covers the mnemonic as well
        // as the wording.
        EXPECT_STREQ(text, items[position].title);
        const HMENU popup = ::GetSubMenu(bar, position);
        ASSERT_EQ(::GetMenuItemCount(popup), 1);
        ::GetMenuStringW(popup, 0, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, items[position].command);
        EXPECT_EQ(::GetMenuItemID(popup, 0), items[position].id);
    }
}

TEST_F(MainWindowTest, AtAnotherResolutionEverythingScalesWithItsFont)
{
    // The suggested frame is 500 by 300, but the client area expected below is 405 by 168. Only
    // the position is taken from the suggestion; the size follows from the scaled layout.
    RECT suggested{100, 100, 600, 400};
    ::SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT client;
    ::GetClientRect(window.handle(), &client);
    // One and a half times 270, and below it one and a half times 112.
    EXPECT_EQ(client.right, 405);
    EXPECT_EQ(client.bottom, 168);
    // Halves are rounded up: the left edge is 184 * 1.5 = 276 exactly, while the right edge comes
    // from 259 * 1.5 = 388.5 and becomes 389.
    EXPECT_TRUE(samePlace(placeInParent(control(Win32MainWindow::btnCancel)), {276, 120, 389, 158}));
    EXPECT_TRUE(samePlace(placeInParent(control(Win32MainWindow::edtFN)), {303, 62, 363, 93}));
    // Here the division comes out even: 8 * 144 / 72 = 16.
    EXPECT_EQ(fontOf(control(Win32MainWindow::btnSave)).lfHeight, -16) << "8 points at 144 dots per inch";
    RECT frame;
    ::GetWindowRect(window.handle(), &frame);
    EXPECT_EQ(frame.left, 100) << "where Windows suggests";
}

TEST_F(MainWindowTest, TextsAreUtf8BothWays)
{
    // Each é takes two bytes in UTF-8 but one unit in UTF-16, so five bytes go in and the box
    // holds three characters. Reading the name back must give the five bytes again.
    window.setNameText("\xC3\xA9t\xC3\xA9"); // été
    EXPECT_EQ(textOf(control(Win32MainWindow::edtFN)), L"\u00E9t\u00E9");
    EXPECT_EQ(window.nameText(), "\xC3\xA9t\xC3\xA9");
    // A static control can take an ampersand for a mnemonic mark. The stored text must still hold
    // it once, so doubling it to have it shown would fail here.
    window.setCurrentFolderCaption("Current save folder: My Documents\\A&B");
    EXPECT_EQ(textOf(control(Win32MainWindow::Label2)), L"Current save folder: My Documents\\A&B");
}

// The tooltip the window made, if any.
HWND tooltipOwnedBy(HWND window)
{
    // Carries the owner to look for into the callback and the tooltip found back out. The callback
    // has to be a lambda without captures to convert to a function pointer, so the pair travels
    // through the LPARAM.
    std::pair<HWND, HWND> search{window, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND each, LPARAM context) {
            auto* sought = reinterpret_cast<std::pair<HWND, HWND>*>(context);
            // A tooltip is a separate top-level window that is owned, not a child, so it is found
            // among the thread's windows by owner and class. Returning TRUE goes on to the next
            // window.
            if (::GetWindow(each, GW_OWNER) != sought->first || classOf(each) != TOOLTIPS_CLASSW)
                return TRUE;
            sought->second = each;
            // Ends the enumeration at the first match. Without one the second half of the pair
            // stays null, which the callers check.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
}

// The text the tooltip would show for the control now.
std::wstring tooltipTextFor(HWND tooltip, HWND window, HWND control)
{
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tooltip knows its tools by window and identifier together. Here the identifier is the
    // control's own handle, and both must match what the window registered or no text comes back.
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    ::SendMessageW(tooltip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    // The length is not taken from the message, so the text is cut at its first zero.
    text.resize(std::wcslen(text.c_str()));
    return text;
}

TEST_F(MainWindowTest, TheUpperLabelsHintIsAskedForEachTimeItsTooltipShows)
{
    int asked = 0;
    // The counter makes each call visible: a hint that was stored once would give number 1 both
    // times.
    window.setCurrentFolderCaption("Current save folder: My Documents\\SH3", [&asked] {
        ++asked;
        return "Hint number " + std::to_string(asked);
    });
    // Setting the hint must not run it yet.
    EXPECT_EQ(asked, 0);
    const HWND tooltip = tooltipOwnedBy(window.handle());
    ASSERT_TRUE(tooltip);
    const HWND label = control(Win32MainWindow::Label2);
    EXPECT_EQ(tooltipTextFor(tooltip, window.handle(), label), L"Hint number 1");
    EXPECT_EQ(tooltipTextFor(tooltip, window.handle(), label), L"Hint number 2");
    // Without a hint the label has no tooltip.
    window.setCurrentFolderCaption("FileManager.dll cannot be changed.");
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

// The hint breaks its lines at the same width in the font of any resolution.
TEST_F(MainWindowTest, TheHintsWidthScalesWithTheWindowsResolution)
{
    window.setCurrentFolderCaption("Current save folder: My Documents\\SH3", [] { return std::string("A hint"); });
    const HWND tooltip = tooltipOwnedBy(window.handle());
    ASSERT_TRUE(tooltip);
    const HWND label = control(Win32MainWindow::Label2);
    // The text is asked for before the width is read, here and again after the change of
    // resolution, as it would be when the tooltip appears.
    EXPECT_EQ(tooltipTextFor(tooltip, window.handle(), label), L"A hint");
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 480);
    RECT suggested{100, 100, 600, 400};
    ::SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(tooltipTextFor(tooltip, window.handle(), label), L"A hint");
    // One and a half times the 480 seen at 96 dots per inch.
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 720);
}

// Each event of the window reaches the handler of its name, and only that.
TEST_F(MainWindowTest, EventsReachTheHandlerOfTheirName)
{
    std::vector<std::string> ran;
    // Makes a handler that notes its name. The name is copied into the inner lambda, which runs
    // long after this call has returned; the list is shared by reference and must outlive the
    // handlers' use.
    auto recorder = [&ran](const char* name) { return [&ran, name] { ran.push_back(name); }; };
    // The handlers are matched by position, so this list has to follow the order of the members in
    // Handlers.
    window.setHandlers({recorder("FormActivate"), recorder("FormClose"), recorder("edtFNChange"),
                        recorder("btnSaveClick"), recorder("btnReadmeClick"), recorder("btnCancelClick"),
                        recorder("mnuExitClick"), recorder("mnuAboutClick")});
    const HWND main = window.handle();
    struct Case {
        const char* event;
        std::function<void()> cause;
        // Null means that no handler may run.
        const char* handler;
    };
    // BM_CLICK lets the button send its own notification, so the way from button to window is
    // tested too. Save starts disabled and is enabled first. The close box comes last, so that no
    // other case runs on a window already asked to close.
    const std::vector<Case> cases = {
        {"text set", [&] { ::SendMessageW(control(Win32MainWindow::edtFN), WM_SETTEXT, 0, LPARAM(L"AB")); },
         "edtFNChange"},
        {"Save clicked",
         [&] {
             ::EnableWindow(control(Win32MainWindow::btnSave), TRUE);
             ::SendMessageW(control(Win32MainWindow::btnSave), BM_CLICK, 0, 0);
         },
         "btnSaveClick"},
        {"Readme clicked", [&] { ::SendMessageW(control(Win32MainWindow::btnReadme), BM_CLICK, 0, 0); },
         "btnReadmeClick"},
        {"Cancel clicked", [&] { ::SendMessageW(control(Win32MainWindow::btnCancel), BM_CLICK, 0, 0); },
         "btnCancelClick"},
        {"File > Exit", [&] { ::SendMessageW(main, WM_COMMAND, Win32MainWindow::mnuExit, 0); }, "mnuExitClick"},
        {"Help > About", [&] { ::SendMessageW(main, WM_COMMAND, Win32MainWindow::mnuAbout, 0); }, "mnuAboutClick"},
        {"Enter, which no button answers", [&] { ::SendMessageW(main, WM_COMMAND, IDOK, 0); }, nullptr},
        {"close box", [&] { ::SendMessageW(main, WM_CLOSE, 0, 0); }, "FormClose"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.event);
        ran.clear();
        each.cause();
        // The whole list is compared, so a second handler or a repeated call fails as well as a
        // wrong name.
        EXPECT_EQ(ran, each.handler ? std::vector<std::string>{each.handler} : std::vector<std::string>{});
    }
}

TEST_F(MainWindowTest, ActivationRunsOnceFromTheMessageLoopAfterShowing)
{
    int activations = 0;
    Win32MainWindow::Handlers handlers;
    handlers.FormActivate = [&] {
        ++activations;
        EXPECT_TRUE(::IsWindowVisible(window.handle())) << "the window is on screen first";
    };
    window.setHandlers(handlers);
    window.show(SW_SHOWNORMAL);
    // Showing the window only queues the activation; the handler must not run inside show.
    EXPECT_EQ(activations, 0);
    window.processPendingMessages();
    EXPECT_EQ(activations, 1);
    ::ShowWindow(window.handle(), SW_HIDE);
    window.show(SW_SHOWNORMAL);
    window.processPendingMessages();
    // The window was hidden and its messages processed again, so a second activation would have
    // been counted by now.
    EXPECT_EQ(activations, 1) << "showing it again does not activate it again";
}

} // namespace
