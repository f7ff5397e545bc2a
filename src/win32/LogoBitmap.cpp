/*
 * Copies decoded pixels into a 32-bit bitmap and, at any resolution but 96 dpi, stretches that
 * into a second bitmap which replaces it.
 */
#include "LogoBitmap.h"

#include <cstring>

namespace {

HBITMAP makeSection(HDC dc, int width, int height, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first, as the decoder gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace

HBITMAP makeLogoBitmap(const platform::BitmapPixels& picture, unsigned dpi)
{
    const int width = static_cast<int>(picture.width);
    const int height = static_cast<int>(picture.height);
    const HDC screen = ::GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = makeSection(screen, width, height, &bits);
    // Rows of 32-bit pixels need no padding, so the picture goes over in one block; it must hold
    // no more than width * height * 4 bytes.
    if (bitmap)
        std::memcpy(bits, picture.bgrx.data(), picture.bgrx.size());
    if (bitmap && dpi != 96) {
        // Scaled with smoothing, so the picture keeps its place in the
        // layout at any resolution.
        const int scaledWidth = ::MulDiv(width, static_cast<int>(dpi), 96);
        // A picture 200 by 100 becomes 300 by 150 at 144 dpi.
        const int scaledHeight = ::MulDiv(height, static_cast<int>(dpi), 96);
        void* scaledBits = nullptr;
        const HBITMAP scaled = makeSection(screen, scaledWidth, scaledHeight, &scaledBits);
        const HDC from = ::CreateCompatibleDC(screen);
        const HDC to = ::CreateCompatibleDC(screen);
        // The bitmaps the contexts came with are put back afterwards, since GDI does not delete a
        // bitmap that is still selected.
        const HGDIOBJ oldFrom = ::SelectObject(from, bitmap);
        const HGDIOBJ oldTo = ::SelectObject(to, scaled);
        ::SetStretchBltMode(to, HALFTONE);
        ::SetBrushOrgEx(to, 0, 0, nullptr);
        ::StretchBlt(to, 0, 0, scaledWidth, scaledHeight, from, 0, 0, width, height, SRCCOPY);
        ::SelectObject(from, oldFrom);
        ::SelectObject(to, oldTo);
        ::DeleteDC(from);
        ::DeleteDC(to);
        ::DeleteObject(bitmap);
        // The unscaled bitmap is gone by now, so the caller has just this one to delete.
        bitmap = scaled;
    }
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}
