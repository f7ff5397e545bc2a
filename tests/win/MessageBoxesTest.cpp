/*
 * Checks what a message box really displays by reading the live window. The box holds up its
 * caller until it is closed, so a timer set beforehand fires inside the box's own message loop.
 * Its callback finds the dialog among this thread's windows, copies caption, text and symbol into
 * the shared seen, and posts OK. Only then does present return and the expectations compare seen
 * with the case.
 */
#include "Win32MessageBoxes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// What the box showed, read from inside its own loop, before OK closed it.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    bool symbol = false;
};
SeenBox seen;

BOOL CALLBACK readStatic(HWND control, LPARAM)
{
    wchar_t className[16];
    ::GetClassNameW(control, className, 16);
    if (std::wstring(className) != L"Static")
        return TRUE;
    const auto style = ::GetWindowLongW(control, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
        // Once found, the symbol stays found: a later icon control that is hidden or has no icon
        // cannot reset it.
        seen.symbol = seen.symbol
                      || (::IsWindowVisible(control) && ::SendMessageW(control, STM_GETICON, 0, 0) != 0);
        return TRUE;
    }
    std::wstring text(512, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), 512)));
    // The longest static text is taken as the message, so an empty or shorter control does not
    // replace it.
    if (text.size() > seen.text.size())
        seen.text = text;
    return TRUE;
}

BOOL CALLBACK readBox(HWND window, LPARAM)
{
    wchar_t className[16];
    ::GetClassNameW(window, className, 16);
    // #32770 is the window class of the system's dialogs, message boxes among them.
    if (std::wstring(className) != L"#32770" || !::IsWindowVisible(window))
        return TRUE;
    seen.caption.resize(64);
    seen.caption.resize(static_cast<std::size_t>(::GetWindowTextW(window, seen.caption.data(), 64)));
    ::EnumChildWindows(window, readStatic, 0);
    ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK lookAtTheBox(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::EnumThreadWindows(::GetCurrentThreadId(), readBox, 0);
}

struct BoxCase {
    const char* name;
    MessageBoxes::Kind kind;
    std::string text;
    std::string detail;
    const wchar_t* caption;
    const wchar_t* shown;
    bool symbol;
};

class MessageBoxesTest : public ::testing::TestWithParam<BoxCase> {};

class ShownBoxes : public Win32MessageBoxes {
public:
    using Win32MessageBoxes::present;
};

TEST_P(MessageBoxesTest, ShowsCaptionSymbolAndTextWithTheDetailBelow)
{
    const BoxCase& box = GetParam();
    // Cleared for each case, since symbol and text are only ever added to while a box is read.
    seen = {};
    ShownBoxes boxes;
    ::SetTimer(nullptr, 0, 10, lookAtTheBox);
    boxes.present(box.kind, box.text, box.detail);
    EXPECT_EQ(seen.caption, box.caption);
    EXPECT_EQ(seen.text, box.shown);
    EXPECT_EQ(seen.symbol, box.symbol);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxesTest,
    ::testing::Values(
        BoxCase{"error_with_detail", MessageBoxes::Kind::Error, "FileManager.dll could not be written.",
                "Close the game.", L"Error", L"FileManager.dll could not be written.\r\n\r\nClose the game.", true},
        BoxCase{"warning_keeps_its_line_break", MessageBoxes::Kind::Warning, "caf\xC3\xA9 \r\nBunkwick", "",
                L"Warning", L"caf\u00E9 \r\nBunkwick", true},
        BoxCase{"plain_has_the_title_and_no_symbol", MessageBoxes::Kind::Plain, "No version.", "", L"Bunkwick",
                L"No version.", false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

} // namespace
