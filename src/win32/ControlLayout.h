#pragma once

#include "WindowLayout.h"

#include <windows.h>

#include <string>
#include <vector>

// Puts a window's controls where the layout says, in layout units (pixels at
// 96 dots per inch) scaled to the window's own resolution, all in Tahoma
// 8 pt at that resolution. A change of resolution moves and refonts them.
class ControlLayout {
public:
    using Place = layout::Place;

    ControlLayout() = default;
    ~ControlLayout();
    ControlLayout(const ControlLayout&) = delete;
    ControlLayout& operator=(const ControlLayout&) = delete;

    // The resolution Windows gives the window: its monitor's where the
    // system tells each monitor's apart, else the screen's.
    static unsigned dpiOf(HWND window);
    // The screen's resolution, which a window not yet made is likely to get.
    static unsigned screenDpi();
    // A window's size in screen pixels for a client area in layout units.
    static SIZE frameSize(DWORD style, DWORD exStyle, bool menu, unsigned dpi, int clientWidth, int clientHeight);

    // The window whose controls these are; set once it exists.
    void attach(HWND window) { m_window = window; }

    // Makes a control of the window with the given identifier and puts it
    // in its place.
    HWND create(const wchar_t* className, const wchar_t* caption, int id, DWORD style, DWORD exStyle, Place place);
    // Makes the font for the resolution and puts every control in place;
    // before the window exists, only the font.
    void setDpi(unsigned dpi);
    unsigned dpi() const { return m_dpi; }
    int scale(int units) const;
    int unscale(int pixels) const;

    // Gives the window the client area of the given size, at `left`, `top`
    // in screen pixels.
    void placeWindow(int left, int top, int clientWidth, int clientHeight) const;
    // The window's size in screen pixels for a client area in layout units.
    SIZE windowSizeFor(int clientWidth, int clientHeight) const;

    // The place sized to a line of text as drawn in the layout's font, as
    // labels size themselves; also before the window exists.
    Place fitted(const std::wstring& text, Place place);
    // Sizes the control to its text as drawn, as labels do, and answers its
    // new width in layout units.
    int fitToText(HWND control);
    void moveLeft(HWND control, int left);
    // The height, in layout units, of the text wrapped at words to that
    // width, as a label with more than one line draws it.
    int wrappedHeight(const std::wstring& text, int width);
    // Puts the control in another place, which a change of resolution keeps.
    void move(HWND control, Place place);
    // The width of the control's text as drawn, in layout units.
    int captionWidth(HWND control);
    // The width a push button needs for its caption, in layout units: the
    // text with the room the button draws round it, its raised edge, the
    // focus rectangle inside that, and a margin, each side.
    int buttonNeed(HWND button);
    // Puts the control in the place, if it is not there already: under Wine
    // each move is a round trip to the server.
    void put(HWND control, Place place);
    // Puts a label in the place sized to its text, as fitted() sizes it.
    void putFitted(HWND label, Place place);

private:
    // In layout units, rounded up; on one line, or wrapped to `wrapWidth`
    // layout units where one is given.
    SIZE textSize(const std::wstring& text, int wrapWidth = 0);
    static std::wstring captionOf(HWND control);
    Place* placeOf(HWND control);
    RECT pixelsOf(const Place& place) const;
    void apply(HWND control, const Place& place) const;

    HWND m_window = nullptr;
    unsigned m_dpi = 96;
    HFONT m_font = nullptr;
    HDC m_measuring = nullptr;
    std::vector<std::pair<HWND, Place>> m_controls;
};
