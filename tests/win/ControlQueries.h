#pragma once

#include <windows.h>

#include <string>

// What the window tests read off a window or control.

inline std::wstring textOf(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// The control's place in its parent's client area, in pixels.
inline RECT placeInParent(HWND control)
{
    RECT place;
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The size of the control's text in its own font, as Windows measures it:
// its width, and the font's line height. Measured in the thread that made
// the control, where its font lives.
inline SIZE textSize(HWND control)
{
    const std::wstring text = textOf(control);
    const HDC dc = ::GetDC(control);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size;
}

// Closing a main window asks the thread to end; a test takes the request
// back.
inline void dropQuitRequest()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}
