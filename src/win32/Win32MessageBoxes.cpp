#include "Win32MessageBoxes.h"

#include "WideText.h"

void Win32MessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    const UINT symbol = kind == Kind::Error ? MB_ICONERROR : kind == Kind::Warning ? MB_ICONWARNING : 0;
    const std::string message = detail.empty() ? text : text + "\r\n\r\n" + detail;
    // The About window, when it is up, is the one in front; otherwise the
    // main window.
    HWND owner = ::GetActiveWindow();
    if (!owner)
        owner = m_owner;
    ::MessageBoxW(owner, toWide(message).c_str(), toWide(caption(kind)).c_str(), MB_OK | symbol);
}
