// Every label's text, as the font the system gives draws it, fits its
// control, and every control lies inside its window's client area. Run in
// each Wine session the build tests in: with Wine's own fonts, and in a
// prefix as Debian's Wine makes it at each resolution the build lists (a
// wider font standing in for Tahoma where that Wine has none of its own).
// The session names its resolution and fonts in BUNKWICK_SESSION_DPI and
// BUNKWICK_SESSION_FONTS (wine or stock).

#include "About.h"
#include "ControlQueries.h"
#include "Logo.h"
#include "RecordingMessageBoxes.h"
#include "Win32AboutWindow.h"
#include "Win32ChooserWindow.h"
#include "Win32MainWindow.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string sessionSetting(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

RECT clientOf(HWND window)
{
    RECT client;
    ::GetClientRect(window, &client);
    return client;
}

::testing::AssertionResult textFits(HWND label)
{
    const SIZE text = textSize(label);
    const RECT room = clientOf(label);
    if (text.cx <= room.right && text.cy <= room.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "text " << text.cx << " x " << text.cy << " in a label of " << room.right
                                         << " x " << room.bottom;
}

::testing::AssertionResult insideClientArea(HWND control)
{
    const RECT place = placeInParent(control);
    const RECT client = clientOf(::GetParent(control));
    if (place.left >= 0 && place.top >= 0 && place.right <= client.right && place.bottom <= client.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << place.left << "," << place.top << " to " << place.right << ","
                                         << place.bottom << " in a client area of " << client.right << " x "
                                         << client.bottom;
}

std::vector<HWND> childrenOf(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

void expectEveryControlInside(HWND window)
{
    const std::vector<HWND> children = childrenOf(window);
    ASSERT_FALSE(children.empty());
    for (const HWND child : children)
        EXPECT_TRUE(insideClientArea(child)) << "control " << ::GetDlgCtrlID(child);
}

// The family of the font drawn where Tahoma is asked for, as the font's own
// tables name it: Tahoma itself, or what stands in for it.
std::wstring familyDrawnForTahoma()
{
    const HFONT font = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(screen, font);
    std::wstring family;
    if (const UINT size = ::GetOutlineTextMetricsW(screen, 0, nullptr)) {
        std::vector<char> metrics(size);
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
        if (::GetOutlineTextMetricsW(screen, size, outline))
            family = reinterpret_cast<const wchar_t*>(metrics.data() + reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName));
    }
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(font);
    return family;
}

// A check that passes for the wrong reason is no check: the session must be
// the one it says it is.
TEST(SessionUnderTest, HasTheResolutionAndFontsItNames)
{
    Win32MainWindow window(::GetModuleHandleW(nullptr));
    EXPECT_EQ(ControlLayout::dpiOf(window.handle()),
              static_cast<unsigned>(std::stoi(sessionSetting("BUNKWICK_SESSION_DPI", "96"))));
    const std::wstring family = familyDrawnForTahoma();
    EXPECT_EQ(family == L"Tahoma", sessionSetting("BUNKWICK_SESSION_FONTS", "wine") == "wine")
        << "Tahoma is drawn in a prefix with Wine's fonts, and in no other; here "
        << std::string(family.begin(), family.end());
}

struct NameCase {
    const char* what;
    const char* caption;

    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }
};

class MainWindowText : public ::testing::TestWithParam<NameCase> {
protected:
    ~MainWindowText() override { dropQuitRequest(); }

    Win32MainWindow window{::GetModuleHandleW(nullptr)};
    HWND control(int id) const { return ::GetDlgItem(window.handle(), id); }
};

// Label1 ends by the name box, which it never reaches under; Label2 shows
// the name read, the widest of three characters among them.
TEST_P(MainWindowText, FitsItsLabelsAndTheLabelsEndBeforeTheNameBox)
{
    window.setCurrentFolderCaption(GetParam().caption);
    const HWND label1 = control(Win32MainWindow::Label1);
    const HWND label2 = control(Win32MainWindow::Label2);
    EXPECT_TRUE(textFits(label1));
    EXPECT_TRUE(textFits(label2));
    EXPECT_LE(placeInParent(label1).right, placeInParent(control(Win32MainWindow::edtFN)).left);
    expectEveryControlInside(window.handle());
}

INSTANTIATE_TEST_SUITE_P(
    Names, MainWindowText,
    ::testing::Values(NameCase{"as_laid_out", "Current save folder: My Documents\\SH3"},
                      NameCase{"wide_letters", "Current save folder: My Documents\\WWW"},
                      NameCase{"wide_accented_letters", "Current save folder: My Documents\\\xC3\x86\xC3\x86\xC3\x86"},
                      NameCase{"wide_signs", "Current save folder: My Documents\\@@@"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

struct AboutCase {
    const char* what;
    std::string versionFile;

    friend void PrintTo(const AboutCase& c, std::ostream* os) { *os << c.what; }
};

class AboutWindowText : public ::testing::TestWithParam<AboutCase> {};

// The lines of the program's own resource, and a longer copyright line that
// a font wider than Tahoma draws wider than the window as laid out: each
// fits, the window holds them all, and the copyright line is centred in it.
TEST_P(AboutWindowText, FitsEveryLineAndCentresTheCopyrightLine)
{
    Win32MainWindow owner(::GetModuleHandleW(nullptr));
    Win32AboutWindow about(::GetModuleHandleW(nullptr), owner.handle(), logoJpeg());
    RecordingMessageBoxes boxes;
    TfrmAbout form(about, boxes, GetParam().versionFile);
    form.FormCreate();
    ASSERT_TRUE(boxes.met.empty());
    for (const int id : {Win32AboutWindow::lblTitle, Win32AboutWindow::lblVersion, Win32AboutWindow::lblCopyright}) {
        const HWND label = ::GetDlgItem(about.handle(), id);
        ASSERT_FALSE(textOf(label).empty()) << "label " << id;
        EXPECT_TRUE(textFits(label)) << "label " << id;
    }
    expectEveryControlInside(about.handle());

    const RECT client = clientOf(about.handle());
    const RECT copyright = placeInParent(::GetDlgItem(about.handle(), Win32AboutWindow::lblCopyright));
    // Centred to the layout's rounding: halves cut to whole units, and those
    // scaled to pixels.
    namespace places = layout::frmAbout;
    EXPECT_LE(std::abs(copyright.left - (client.right - copyright.right)),
              ::MulDiv(2, client.bottom, places::ClientHeight))
        << copyright.left << " left of the line, " << client.right - copyright.right << " right of it";
    // OK's centre lies where the layout puts it relative to the window's.
    const RECT ok = placeInParent(::GetDlgItem(about.handle(), Win32AboutWindow::btnOK));
    const int okOffCentre = 2 * places::btnOK.left + places::btnOK.width - places::ClientWidth;
    EXPECT_NEAR((ok.left + ok.right) - client.right, ::MulDiv(okOffCentre, client.bottom, places::ClientHeight), 2)
        << "OK keeps its place relative to the centre";
}

// The room the label's text takes as the label draws it, wrapped at words
// to the label's width.
RECT wrappedText(HWND label)
{
    const std::wstring text = textOf(label);
    RECT wrapped = clientOf(label);
    const HDC dc = ::GetDC(label);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(dc, old);
    ::ReleaseDC(label, dc);
    return wrapped;
}

// The list's label on one line; the longest line under the list, the one
// for nothing found, wrapped inside its two lines; each button's caption.
TEST(ChooserWindowText, FitsItsLabelsAndButtons)
{
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = [](const std::atomic<bool>&, const gamesearch::CopyFound&) {
        return gamesearch::SearchResult{};
    };
    Win32ChooserWindow window(::GetModuleHandleW(nullptr), boxes, services);
    window.setStatus("No copy of the game was found on this computer. Choose the game's folder, the one that holds "
                     "FileManager.dll, with Browse..., or press Cancel.");
    const HWND chooser = window.handle();
    EXPECT_TRUE(textFits(::GetDlgItem(chooser, Win32ChooserWindow::lblCopies)));

    const HWND status = ::GetDlgItem(chooser, Win32ChooserWindow::lblStatus);
    const RECT wrapped = wrappedText(status);
    EXPECT_LE(wrapped.right, clientOf(status).right);
    EXPECT_LE(wrapped.bottom, clientOf(status).bottom) << "the line under the list wraps into more than its room";

    for (const int id : {Win32ChooserWindow::btnBrowse, Win32ChooserWindow::btnOK, Win32ChooserWindow::btnCancel}) {
        const HWND button = ::GetDlgItem(chooser, id);
        // A button's frame and focus rectangle take a few pixels each side.
        const SIZE caption = textSize(button);
        EXPECT_LE(caption.cx + ::MulDiv(8, static_cast<int>(ControlLayout::dpiOf(chooser)), 96), clientOf(button).right)
            << "button " << id;
    }
    expectEveryControlInside(chooser);
}

// Three long places a search cut short, named in the line under the list as
// the chooser words it: every one shown whole, the window grown for them.
TEST(ChooserWindowText, ShowsTheStatusWholeWithThreeLongPlacesCutShort)
{
    const std::vector<std::string> places{
        "C:\\Program Files (x86)\\Microsoft Games\\Microsoft Flight Simulator X\\Scenery\\World\\Texture",
        "C:\\Users\\Player\\AppData\\Local\\Programs\\Heroic\\Prefixes\\default\\Silent Hunter 3",
        "D:\\SteamLibrary\\steamapps\\common\\Flight Simulator X Steam Edition\\Scenery\\World",
    };
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = [places](const std::atomic<bool>&, const gamesearch::CopyFound&) {
        return gamesearch::SearchResult{{}, places, gamesearch::SearchLimits{}.foldersPerPlace};
    };
    Win32ChooserWindow window(::GetModuleHandleW(nullptr), boxes, services);
    const HWND chooser = window.handle();
    const HWND status = ::GetDlgItem(chooser, Win32ChooserWindow::lblStatus);
    // The search's answer comes through the window's messages.
    const auto namesEveryPlace = [&] {
        const std::wstring text = textOf(status);
        for (const std::string& place : places)
            if (text.find(std::wstring(place.begin(), place.end())) == std::wstring::npos)
                return false;
        return true;
    };
    const DWORD deadline = ::GetTickCount() + 10000;
    while (!namesEveryPlace() && static_cast<LONG>(deadline - ::GetTickCount()) > 0) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
    }
    ASSERT_TRUE(namesEveryPlace()) << "the line under the list never named the three places";

    const RECT wrapped = wrappedText(status);
    EXPECT_LE(wrapped.right, clientOf(status).right);
    EXPECT_LE(wrapped.bottom, clientOf(status).bottom) << "the line under the list is cut";
    const int dpi = static_cast<int>(ControlLayout::dpiOf(chooser));
    EXPECT_GT(clientOf(status).bottom, ::MulDiv(layout::frmChooser::lblStatus.height, dpi, 96))
        << "the line did not grow past its two lines";
    const RECT line = placeInParent(status);
    EXPECT_LE(placeInParent(::GetDlgItem(chooser, Win32ChooserWindow::lstCopies)).bottom, line.top);
    for (const int id : {Win32ChooserWindow::btnBrowse, Win32ChooserWindow::btnOK, Win32ChooserWindow::btnCancel})
        EXPECT_GE(placeInParent(::GetDlgItem(chooser, id)).top, line.bottom) << "button " << id;
    expectEveryControlInside(chooser);
    RECT frame{};
    ::GetWindowRect(chooser, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(chooser, MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(frame.top, monitor.rcWork.top);
    EXPECT_LE(frame.bottom, monitor.rcWork.bottom) << "the window grew past the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AboutWindowText,
    ::testing::Values(AboutCase{"own", BUNKWICK_EXECUTABLE}, AboutCase{"long", MADE_UP_PROGRAMS "/wide_copyright.exe"}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return std::string(info.param.what) + "_version_resource"; });

} // namespace
