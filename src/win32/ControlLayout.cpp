/*
 * Keeps a list of a window's controls with their places in layout units, and works out pixels from
 * those when a control is made, moved or carried to another resolution. The order matters: attach
 * names the parent that create uses, and setDpi makes the font that create hands to controls and
 * textSize measures with. Sizing to text runs from captionOf through textSize to fitted, and apply
 * then moves the control. Since the list holds units, each change of resolution scales from them
 * and not from the last pixels.
 */
#include "ControlLayout.h"

#include "SystemFunction.h"

#include <algorithm>
#include <string>

namespace {

// Both calls came with Windows 10; looked up at run time so that the program
// still starts on older Windows, which scales by the screen's resolution.
using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustForDpiCall = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// A point is 1/72 inch, so setDpi asks for MulDiv(8, 96, 72) = 11 pixels at 96 dpi and 16 at 144.
constexpr int FontPoints = 8;

} // namespace

// The controls use the font without owning it, so their window should be destroyed before this
// runs, as ~Win32AboutWindow does.
ControlLayout::~ControlLayout()
{
    if (m_measuring)
        ::DeleteDC(m_measuring);
    if (m_font)
        ::DeleteObject(m_font);
}

unsigned ControlLayout::dpiOf(HWND window)
{
    static const auto getDpiForWindow =
        platform::systemFunction<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow) {
        // GetDpiForWindow answers 0 for a handle that is no window, such as a null owner; the
        // screen's resolution then stands in.
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    return screenDpi();
}

unsigned ControlLayout::screenDpi()
{
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // textSize divides by the resolution, so a zero must not get through.
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}

HWND ControlLayout::create(const wchar_t* className, const wchar_t* caption, int id, DWORD style, DWORD exStyle,
                          Place place)
{
    // Made in its place: under Wine each later move is a round trip to the
    // server.
    const RECT pixels = pixelsOf(place);
    const HWND control = ::CreateWindowExW(exStyle, className, caption, style, pixels.left, pixels.top,
                                           pixels.right - pixels.left, pixels.bottom - pixels.top, m_window,
                                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                           reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(m_window, GWLP_HINSTANCE)),
                                           nullptr);
    // From here on placeOf finds the control and setDpi refonts and moves it.
    m_controls.emplace_back(control, place);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    return control;
}

void ControlLayout::setDpi(unsigned dpi)
{
    m_dpi = dpi;
    // The old font is deleted last, when each control has been handed the new one; until then they
    // still draw with it.
    const HFONT old = m_font;
    // A negative height means the height of the characters without the leading above them, which
    // is what a point size counts.
    m_font = ::CreateFontW(-::MulDiv(FontPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    for (const auto& [control, place] : m_controls) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        apply(control, place);
    }
    // The controls were refonted without a redraw, so one repaint of the window covers them
    // together.
    if (m_window)
        ::InvalidateRect(m_window, nullptr, TRUE);
    if (old)
        ::DeleteObject(old);
}

int ControlLayout::scale(int units) const
{
    // MulDiv rounds to the nearest pixel: 5 units at 120 dpi are 6.25, so 6.
    return ::MulDiv(units, static_cast<int>(m_dpi), 96);
}

int ControlLayout::unscale(int pixels) const
{
    // Undoes scale() only up to rounding: at 192 dpi 7 pixels give 4 units, which scale back to 8.
    return ::MulDiv(pixels, 96, static_cast<int>(m_dpi));
}

SIZE ControlLayout::windowSizeFor(int clientWidth, int clientHeight) const
{
    // The styles and the menu are read from the window itself, so it must be attached by now.
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_EXSTYLE));
    return frameSize(style, exStyle, ::GetMenu(m_window) != nullptr, m_dpi, clientWidth, clientHeight);
}

SIZE ControlLayout::frameSize(DWORD style, DWORD exStyle, bool menu, unsigned dpi, int clientWidth, int clientHeight)
{
    static const auto adjustForDpi =
        platform::systemFunction<AdjustForDpiCall>(L"user32.dll", "AdjustWindowRectExForDpi");
    const int scaledDpi = static_cast<int>(dpi);
    // Starts as the client area in pixels. The calls below push its edges outwards by the frame,
    // so left and top can turn negative and the size has to be taken as a difference.
    RECT frame{0, 0, ::MulDiv(clientWidth, scaledDpi, 96), ::MulDiv(clientHeight, scaledDpi, 96)};
    if (adjustForDpi)
        adjustForDpi(&frame, style, menu, exStyle, dpi);
    else
        ::AdjustWindowRectEx(&frame, style, menu, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void ControlLayout::placeWindow(int left, int top, int clientWidth, int clientHeight) const
{
    const SIZE size = windowSizeFor(clientWidth, clientHeight);
    ::SetWindowPos(m_window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame Windows draws may differ from its own calculation (a menu
    // bar that wraps, or a frame at another resolution than the system's);
    // the client area is what the layout fixes.
    RECT client;
    ::GetClientRect(m_window, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its size. If a wrapped menu bar
    // took 20 pixels more than calculated, `higher` is 20 and the window grows by that much.
    const int wider = scale(clientWidth) - client.right;
    const int higher = scale(clientHeight) - client.bottom;
    if (wider != 0 || higher != 0)
        ::SetWindowPos(m_window, nullptr, 0, 0, size.cx + wider, size.cy + higher,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

SIZE ControlLayout::textSize(const std::wstring& text, int wrapWidth)
{
    // Measured on a device context of the layout's own rather than a
    // control's, which Windows would work out the visible part of first.
    if (!m_measuring)
        m_measuring = ::CreateCompatibleDC(nullptr);
    // The font is selected out again after measuring, because setDpi could not delete one still
    // held by a device context.
    const HGDIOBJ old = ::SelectObject(m_measuring, m_font);
    // DT_CALCRECT draws nothing: it takes the width given here as the limit for wrapping and
    // writes the text's size back.
    RECT bounds{0, 0, wrapWidth > 0 ? scale(wrapWidth) : 0, 0};
    ::DrawTextW(m_measuring, text.c_str(), static_cast<int>(text.size()), &bounds,
                DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE));
    ::SelectObject(m_measuring, old);
    // Rounded up, so that the text is never cut by a pixel.
    const auto units = [this](LONG pixels) {
        // At 120 dpi 101 pixels are 80.8 units; (9696 + 119) / 120 gives 81.
        return (static_cast<int>(pixels) * 96 + static_cast<int>(m_dpi) - 1) / static_cast<int>(m_dpi);
    };
    return {units(bounds.right), units(bounds.bottom)};
}

ControlLayout::Place ControlLayout::fitted(const std::wstring& text, Place place)
{
    // The width handed in is replaced, while the height handed in is a minimum; left and top stay.
    const SIZE size = textSize(text);
    place.width = size.cx;
    // A text taller than the layout's line (a fallback font) makes the
    // label taller too.
    place.height = std::max(place.height, static_cast<int>(size.cy));
    return place;
}

std::wstring ControlLayout::captionOf(HWND control)
{
    // The length leaves out the terminating zero, which GetWindowTextW writes too: hence one
    // character more in the buffer, cut off again at the end.
    const int length = ::GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

int ControlLayout::fitToText(HWND control)
{
    Place* place = placeOf(control);
    *place = fitted(captionOf(control), *place);
    apply(control, *place);
    return place->width;
}

int ControlLayout::captionWidth(HWND control)
{
    return static_cast<int>(textSize(captionOf(control)).cx);
}

int ControlLayout::buttonNeed(HWND button)
{
    // Six units on each side: a caption 40 wide needs 52.
    return captionWidth(button) + 2 * 6;
}

void ControlLayout::put(HWND control, Place place)
{
    Place* placed = placeOf(control);
    // Compared in layout units with the recorded place, so the control itself is not asked.
    if (*placed == place)
        return;
    *placed = place;
    apply(control, place);
}

void ControlLayout::putFitted(HWND label, Place place)
{
    put(label, fitted(captionOf(label), place));
}

void ControlLayout::moveLeft(HWND control, int left)
{
    Place* place = placeOf(control);
    place->left = left;
    apply(control, *place);
}

int ControlLayout::wrappedHeight(const std::wstring& text, int width)
{
    // A width of 0 or less does not wrap at all: textSize then measures a single line.
    return static_cast<int>(textSize(text, width).cy);
}

void ControlLayout::move(HWND control, Place place)
{
    *placeOf(control) = place;
    apply(control, place);
}

// Searches by handle. The pointer leads into m_controls, so it holds only until the next create(),
// which may move the vector's elements. Callers use it unchecked and therefore need a control that
// create() made.
ControlLayout::Place* ControlLayout::placeOf(HWND control)
{
    for (auto& [each, place] : m_controls) {
        if (each == control)
            return &place;
    }
    return nullptr;
}

// At 120 dpi a control at left 5, 5 wide, runs from 6 to 13, and its neighbour at left 10 starts
// at 13. A scaled width of 6 would end it at 12 and leave a gap.
RECT ControlLayout::pixelsOf(const Place& place) const
{
    // Edges scaled rather than sizes, so that controls that meet in the
    // layout meet at every resolution.
    return {scale(place.left), scale(place.top), scale(place.left + place.width), scale(place.top + place.height)};
}

void ControlLayout::apply(HWND control, const Place& place) const
{
    const RECT pixels = pixelsOf(place);
    ::SetWindowPos(control, nullptr, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}
