#include "Win32MessageBoxes.h"

#include "ApplicationTitle.h"
#include "WideText.h"

void Win32MessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    const char* caption = ApplicationTitle;
    UINT symbol = 0;
    if (kind == Kind::Error) {
        caption = "Error";
        symbol = MB_ICONERROR;
    } else if (kind == Kind::Warning) {
        caption = "Warning";
        symbol = MB_ICONWARNING;
    }
    const std::string message = detail.empty() ? text : text + "\r\n\r\n" + detail;
    // The About window, when it is up, is the one in front; otherwise the
    // main window.
    HWND owner = ::GetActiveWindow();
    if (!owner)
        owner = m_owner;
    ::MessageBoxW(owner, toWide(message).c_str(), toWide(caption).c_str(), MB_OK | symbol);
}
