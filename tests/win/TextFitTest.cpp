// Every label's text, as the font the system gives draws it, fits its
// control, and every control lies inside its window's client area. Run in
// each Wine session the build tests in: with Wine's own fonts, and in a
// prefix as Debian's Wine makes it at each resolution the build lists (a
// wider font standing in for Tahoma where that Wine has none of its own).
// The session names its resolution and fonts in BUNKWICK_SESSION_DPI and
// BUNKWICK_SESSION_FONTS (wine or stock).

#include "About.h"
#include "CatalogueWords.h"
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
#include <iostream>
#include <string_view>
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

HFONT fontOf(const wchar_t* face)
{
    return ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// The family of the font drawn where the face is asked for, as the font's
// own tables name it: that face itself, or what stands in for it.
std::wstring familyDrawnFor(const wchar_t* face)
{
    const HFONT font = fontOf(face);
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
    const std::wstring family = familyDrawnFor(L"Tahoma");
    EXPECT_EQ(family == L"Tahoma", sessionSetting("BUNKWICK_SESSION_FONTS", "wine") == "wine")
        << "Tahoma is drawn in a prefix with Wine's fonts, and in no other; here "
        << std::string(family.begin(), family.end());
}

// The width of the text as the face draws it, fonts linked to it included.
LONG widthIn(const wchar_t* face, const std::wstring& text)
{
    const HFONT font = fontOf(face);
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(screen, font);
    SIZE size{};
    ::GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(font);
    return size.cx;
}

// The first face the system links to Tahoma for the characters it lacks.
std::wstring faceLinkedToTahoma()
{
    wchar_t links[1024] = {};
    DWORD size = sizeof links - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink",
                       L"Tahoma", RRF_RT_REG_MULTI_SZ, nullptr, links, &size)
        != ERROR_SUCCESS)
        return {};
    // "file,face", the first of a list.
    const std::wstring first = links;
    const std::size_t comma = first.find(L',');
    return comma == std::wstring::npos ? std::wstring() : first.substr(comma + 1);
}

// Japanese and Chinese texts under Tahoma are drawn in the font linked to
// it, which holds their characters, rather than as empty boxes.
TEST(SessionUnderTest, DrawsJapaneseAndChineseInTheFontLinkedToTahoma)
{
    const std::wstring face = faceLinkedToTahoma();
    ASSERT_FALSE(face.empty()) << "no font is linked to Tahoma; tests/wine/wine-session.sh links WenQuanYi Micro Hei";
    ASSERT_EQ(familyDrawnFor(face.c_str()), face) << "the linked font is not installed: install fonts-wqy-microhei";
    // "Save folder" in Japanese, and in Chinese.
    for (const std::wstring text : {L"\u30BB\u30FC\u30D6\u30D5\u30A9\u30EB\u30C0\u30FC", L"\u5B58\u6863\u6587\u4EF6\u5939"}) {
        EXPECT_GT(widthIn(face.c_str(), text), 0);
        EXPECT_EQ(widthIn(L"Tahoma", text), widthIn(face.c_str(), text));
    }
    std::cout << "Japanese and Chinese are drawn in " << std::string(face.begin(), face.end()) << "\n";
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

// A caption longer than the window, as a language with long words may give,
// widens it; back to one that fits, the window has the layout's width again.
TEST(MainWindowWidth, WidensForACurrentFolderCaptionThatNeedsTheRoomAndNoFurther)
{
    Win32MainWindow window(::GetModuleHandleW(nullptr));
    const HWND label = ::GetDlgItem(window.handle(), Win32MainWindow::Label2);
    const int laidOut = clientOf(window.handle()).right;
    window.setCurrentFolderCaption("Current save folder, a long way of saying it: My Documents\\SH3");
    EXPECT_GT(clientOf(window.handle()).right, laidOut);
    EXPECT_TRUE(textFits(label));
    expectEveryControlInside(window.handle());
    window.setCurrentFolderCaption("Current save folder: My Documents\\SH3");
    EXPECT_EQ(clientOf(window.handle()).right, laidOut);
    dropQuitRequest();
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

// English and each language the program carries as a CATALOGUE_ resource,
// this program carrying the same ones.
struct Language {
    std::string name;
    std::string_view catalogue;

    rules::Words words() const
    {
        return rules::catalogueWords([catalogue = catalogue] { return catalogue; });
    }
};

BOOL CALLBACK addCatalogue(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    if (IS_INTRESOURCE(name) || std::wcsncmp(name, L"CATALOGUE_", 10) != 0)
        return TRUE;
    const HRSRC resource = ::FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    const HGLOBAL loaded = ::LoadResource(module, resource);
    const std::wstring language = name + 10;
    reinterpret_cast<std::vector<Language>*>(found)->push_back(
        {std::string(language.begin(), language.end()),
         std::string_view(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, resource))});
    return TRUE;
}

std::vector<Language> everyLanguage()
{
    std::vector<Language> languages{{"EN", {}}};
    ::EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(10), addCatalogue, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

TEST(EveryLanguageText, TheProgramCarriesEveryLanguageOfTheBuild)
{
    EXPECT_EQ(everyLanguage().size(), 1 + static_cast<std::size_t>(BUNKWICK_LANGUAGE_COUNT));
}

::testing::AssertionResult captionFits(HWND button)
{
    // A button's frame and focus rectangle take a few pixels each side.
    const SIZE caption = textSize(button);
    const int room = clientOf(button).right;
    if (caption.cx + ::MulDiv(8, static_cast<int>(ControlLayout::dpiOf(button)), 96) <= room)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a caption " << caption.cx << " wide in a button of " << room;
}

TEST(EveryLanguageText, FitsTheMainWindowAndWidensItOnlyForOtherLanguages)
{
    for (const Language& language : everyLanguage()) {
        SCOPED_TRACE(language.name);
        Win32MainWindow window(::GetModuleHandleW(nullptr), language.words());
        const auto control = [&window](int id) { return ::GetDlgItem(window.handle(), id); };
        EXPECT_TRUE(textFits(control(Win32MainWindow::Label1)));
        EXPECT_TRUE(textFits(control(Win32MainWindow::Label2)));
        EXPECT_LE(placeInParent(control(Win32MainWindow::Label1)).right,
                  placeInParent(control(Win32MainWindow::edtFN)).left);
        for (const int id : {Win32MainWindow::btnSave, Win32MainWindow::btnReadme, Win32MainWindow::btnCancel})
            EXPECT_TRUE(captionFits(control(id))) << "button " << id;
        expectEveryControlInside(window.handle());
        const int dpi = static_cast<int>(ControlLayout::dpiOf(window.handle()));
        const int width = ::MulDiv(clientOf(window.handle()).right, 96, dpi);
        EXPECT_GE(width, layout::frmMain::ClientWidth);
        if (language.name == "EN") {
            EXPECT_EQ(clientOf(window.handle()).right, ::MulDiv(layout::frmMain::ClientWidth, dpi, 96));
        }
        std::cout << language.name << " at " << dpi << " dpi: main window " << width << " wide, "
                  << width - layout::frmMain::ClientWidth << " more than laid out\n";
        dropQuitRequest();
    }
}

TEST(EveryLanguageText, FitsTheAboutWindow)
{
    for (const Language& language : everyLanguage()) {
        SCOPED_TRACE(language.name);
        const rules::Words words = language.words();
        Win32MainWindow owner(::GetModuleHandleW(nullptr), words);
        Win32AboutWindow about(::GetModuleHandleW(nullptr), owner.handle(), logoJpeg(), words);
        RecordingMessageBoxes boxes;
        TfrmAbout form(about, boxes, BUNKWICK_EXECUTABLE, words);
        form.FormCreate();
        EXPECT_TRUE(boxes.met.empty());
        for (const int id : {Win32AboutWindow::lblTitle, Win32AboutWindow::lblVersion, Win32AboutWindow::lblCopyright})
            EXPECT_TRUE(textFits(::GetDlgItem(about.handle(), id))) << "label " << id;
        EXPECT_TRUE(captionFits(::GetDlgItem(about.handle(), Win32AboutWindow::btnOK)));
        expectEveryControlInside(about.handle());
        const int dpi = static_cast<int>(ControlLayout::dpiOf(about.handle()));
        const int width = ::MulDiv(clientOf(about.handle()).right, 96, dpi);
        std::cout << language.name << " at " << dpi << " dpi: About window " << width << " wide, "
                  << width - layout::frmAbout::ClientWidth << " more than laid out\n";
        dropQuitRequest();
    }
}

// The list's label and the buttons; the line under the list wraps, and is
// checked in English above.
TEST(EveryLanguageText, FitsTheChoosersLabelAndButtons)
{
    for (const Language& language : everyLanguage()) {
        SCOPED_TRACE(language.name);
        RecordingMessageBoxes boxes;
        ChooserServices services;
        services.words = language.words();
        services.findCopies = [](const std::atomic<bool>&, const gamesearch::CopyFound&) {
            return gamesearch::SearchResult{};
        };
        Win32ChooserWindow window(::GetModuleHandleW(nullptr), boxes, services);
        const HWND chooser = window.handle();
        EXPECT_TRUE(textFits(::GetDlgItem(chooser, Win32ChooserWindow::lblCopies)));
        for (const int id : {Win32ChooserWindow::btnBrowse, Win32ChooserWindow::btnOK, Win32ChooserWindow::btnCancel})
            EXPECT_TRUE(captionFits(::GetDlgItem(chooser, id))) << "button " << id;
        EXPECT_LE(placeInParent(::GetDlgItem(chooser, Win32ChooserWindow::btnBrowse)).right,
                  placeInParent(::GetDlgItem(chooser, Win32ChooserWindow::btnOK)).left);
        expectEveryControlInside(chooser);
        dropQuitRequest();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AboutWindowText,
    ::testing::Values(AboutCase{"own", BUNKWICK_EXECUTABLE}, AboutCase{"long", MADE_UP_PROGRAMS "/wide_copyright.exe"}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return std::string(info.param.what) + "_version_resource"; });

} // namespace
