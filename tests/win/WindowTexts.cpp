// Prints, one a line in UTF-8, the texts of the controls of the visible
// top-level window with the title given, as another Wine program sees them,
// and after a list view's text the number of its rows ("rows: N"); fails
// when there is no such window.
// Usage: window-texts TITLE
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8From(const std::wstring& wide)
{
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, nullptr,
                          nullptr);
    return bytes;
}

BOOL CALLBACK printText(HWND control, LPARAM)
{
    wchar_t text[1024] = {};
    // WM_GETTEXT reaches another program's standard controls.
    ::SendMessageTimeoutW(control, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    std::printf("%s\n", utf8From(text).c_str());
    wchar_t className[64] = {};
    ::GetClassNameW(control, className, 64);
    DWORD_PTR rows = 0;
    if (std::wstring(className) == L"SysListView32"
        && ::SendMessageTimeoutW(control, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &rows))
        std::printf("rows: %lu\n", static_cast<unsigned long>(rows));
    return TRUE;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK findWindow(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<Search*>(search);
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    if (::IsWindowVisible(window) && wanted->title == title) {
        wanted->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    Search search{argv[1]};
    ::EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    ::EnumChildWindows(search.found, printText, 0);
    return 0;
}
