/*
 * Runs a modal about box whose window is made on first need. Until then captions, label positions
 * and the client width live in members, and labels are measured from their text alone; makeWindow
 * builds the controls from those members, and later changes go to the live controls as well.
 * showModal decodes the logo, disables the owner and handles messages until m_open is cleared.
 */
#include "Win32AboutWindow.h"

#include "DialogKeys.h"
#include "ObjectWindowProcedure.h"
#include "LogoBitmap.h"
#include "WideText.h"

#include <commctrl.h>

namespace {

const wchar_t ClassName[] = L"BunkwickAbout";

namespace places = layout::frmAbout;
constexpr int ClientWidth = places::ClientWidth;
constexpr int ClientHeight = places::ClientHeight;

// A caption, but neither system menu nor caption buttons.
constexpr DWORD Style = WS_POPUP | WS_CAPTION;

// The label's value is the index into LabelPlaces, LabelIds, m_labelTexts and m_labelLefts, so
// these must keep the same order and grow together.
constexpr std::size_t indexOf(AboutWindowView::Label label)
{
    return static_cast<std::size_t>(label);
}

// Where each label is laid out, in the order of AboutWindowView::Label.
constexpr std::array<layout::Place, 3> LabelPlaces{places::lblTitle, places::lblVersion, places::lblCopyright};
constexpr std::array<int, 3> LabelIds{Win32AboutWindow::lblTitle, Win32AboutWindow::lblVersion,
                                      Win32AboutWindow::lblCopyright};

} // namespace

// The picture's bytes are only referred to and are decoded at the first showModal(), so they must
// stay in memory until then.
Win32AboutWindow::Win32AboutWindow(HINSTANCE instance, HWND owner, std::span<const unsigned char> logoJpeg,
                                   const rules::Words& words)
    : m_instance(instance), m_owner(owner), m_logoJpeg(logoJpeg), m_logoSize(readJpegSize(logoJpeg)),
      m_labelLefts{LabelPlaces[0].left, LabelPlaces[1].left, LabelPlaces[2].left}, m_clientWidth(ClientWidth),
      m_okText(toWide(words.text("OK")))
{
    // Texts are measured in the font of the resolution the window will most
    // likely open at, its owner's; a window made elsewhere measures anew.
    m_layout.setDpi(ControlLayout::dpiOf(owner));
}

// The designed place, with the left edge that moveLabel() may have changed.
ControlLayout::Place Win32AboutWindow::labelPlace(std::size_t index) const
{
    layout::Place place = LabelPlaces[index];
    place.left = m_labelLefts[index];
    return place;
}

HWND Win32AboutWindow::handle()
{
    if (!m_window)
        makeWindow();
    return m_window;
}

void Win32AboutWindow::makeWindow()
{
    // The returned handle is not needed: objectWindowProcedure sets m_window at WM_NCCREATE,
    // before this call returns.
    createObjectWindow(this, m_instance, ClassName, m_caption.c_str(), Style, m_owner, nullptr);
    m_layout.attach(m_window);
    // The font has to be right before the labels are measured and the controls made below.
    if (const unsigned dpi = ControlLayout::dpiOf(m_window); dpi != m_layout.dpi())
        m_layout.setDpi(dpi);

    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    layout::Place ok = places::btnOK;
    // The width may have been changed by widenClient() before there was a button to move.
    ok.left = places::okLeftFor(m_clientWidth);
    m_layout.create(WC_BUTTONW, m_okText.c_str(), btnOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, ok);
    // When no size could be read from the JPEG, the picture's place in the layout serves.
    const int logoHeight = m_logoSize ? static_cast<int>(m_logoSize->height) : places::Image1.height;
    m_layout.create(WC_STATICW, L"", Image1, child | SS_BITMAP, 0,
                    {places::Image1.left, places::Image1.top, logoWidth(), logoHeight});
    constexpr DWORD label = child | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    for (std::size_t i = 0; i < LabelIds.size(); ++i)
        m_layout.create(WC_STATICW, m_labelTexts[i].c_str(), LabelIds[i], label, 0,
                        m_layout.fitted(m_labelTexts[i], labelPlace(i)));
    // The corner is provisional, as placeOverOwner() moves the window before it is shown; the size
    // is what counts here.
    m_layout.placeWindow(0, 0, m_clientWidth, ClientHeight);
}

Win32AboutWindow::~Win32AboutWindow()
{
    // The window goes first, because its picture control still uses the bitmap and its controls
    // the layout's font.
    if (m_window)
        ::DestroyWindow(m_window);
    if (m_logoBitmap)
        ::DeleteObject(m_logoBitmap);
}

void Win32AboutWindow::showLogo()
{
    // A change of resolution can call this before the picture has been decoded.
    if (!m_logo)
        return;
    // Kept until the control has the new bitmap, then deleted, as this object owns both.
    const HBITMAP old = m_logoBitmap;
    m_logoBitmap = makeLogoBitmap(*m_logo, m_layout.dpi());
    const HWND picture = ::GetDlgItem(m_window, Image1);
    // The control sizes itself to the bitmap, which is the picture's size
    // scaled as the layout is.
    ::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_logoBitmap));
    if (old)
        ::DeleteObject(old);
}

void Win32AboutWindow::placeOverOwner()
{
    RECT owner;
    ::GetWindowRect(m_owner, &owner);
    RECT own;
    ::GetWindowRect(m_window, &own);
    // Centred on the owner: with the owner at left 100 and 800 wide, a window 300 wide goes to 100
    // + 500 / 2 = 350.
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    ::SetWindowPos(m_window, nullptr, owner.left + (owner.right - owner.left - width) / 2,
                   owner.top + (owner.bottom - owner.top - height) / 2, 0, 0,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void Win32AboutWindow::showModal()
{
    // Called for its effect: the window and its controls must exist for the steps below.
    handle();
    // Most runs never open this window, so the picture waits until one does.
    if (m_logoSize && !m_logo) {
        // Kept for later openings and for scaling anew when the resolution changes.
        m_logo = platform::decodePicture(m_logoJpeg, m_logoSize->width, m_logoSize->height);
        showLogo();
    }
    placeOverOwner();
    ::EnableWindow(m_owner, FALSE);
    ::ShowWindow(m_window, SW_SHOW);
    ::SetFocus(::GetDlgItem(m_window, btnOK));
    // Set before the loop, which would otherwise end at its first check.
    m_open = true;
    runModalLoop(m_window, [this] { return !m_open; });
    // A quit request ends the loop with m_open still true.
    m_open = false;
    // The owner takes input again before this window goes, so that Windows
    // gives the activation back to it.
    ::EnableWindow(m_owner, TRUE);
    ::ShowWindow(m_window, SW_HIDE);
}

LRESULT Win32AboutWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Escape comes as IDCANCEL and is not bound.
        if (LOWORD(wParam) == btnOK && HIWORD(wParam) == BN_CLICKED)
            m_open = false;
        return 0;
    case WM_CLOSE:
        // The frame's own close request (Alt+F4) does what OK does.
        m_open = false;
        // DefWindowProcW would destroy the window here; it is only hidden, and the next
        // showModal() uses it again.
        return 0;
    case WM_DPICHANGED: {
        // The new font comes first, since the labels are then measured in it.
        m_layout.setDpi(HIWORD(wParam));
        // Text does not widen in exact step with the resolution, so the scaled widths are not
        // enough.
        for (const Label label : {Label::Title, Label::Version, Label::Copyright})
            m_layout.fitToText(labelControl(label));
        showLogo();
        // Only the suggested corner is used; the size comes from the layout.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        m_layout.placeWindow(suggested->left, suggested->top, m_clientWidth, ClientHeight);
        return 0;
    }
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

HWND Win32AboutWindow::labelControl(Label label) const
{
    return ::GetDlgItem(m_window, LabelIds[indexOf(label)]);
}

void Win32AboutWindow::setWindowCaption(const std::string& caption)
{
    // Kept even without a window, for makeWindow() to use.
    m_caption = toWide(caption);
    if (m_window)
        ::SetWindowTextW(m_window, m_caption.c_str());
}

int Win32AboutWindow::clientWidth() const
{
    return m_clientWidth;
}

void Win32AboutWindow::widenClient(int width)
{
    m_clientWidth = width;
    if (!m_window)
        return;
    m_layout.moveLeft(::GetDlgItem(m_window, btnOK), places::okLeftFor(width));
    // The window keeps its top left corner, so a greater width extends it to the right.
    RECT frame;
    ::GetWindowRect(m_window, &frame);
    m_layout.placeWindow(frame.left, frame.top, m_clientWidth, ClientHeight);
}

int Win32AboutWindow::logoWidth() const
{
    return m_logoSize ? static_cast<int>(m_logoSize->width) : places::Image1.width;
}

int Win32AboutWindow::setLabelCaption(Label label, const std::string& caption)
{
    std::wstring& text = m_labelTexts[indexOf(label)];
    text = toWide(caption);
    // Without a control the text is measured directly. Either way the answer is the width in
    // layout units, so a caller can lay out the box before it exists.
    if (!m_window)
        return m_layout.fitted(text, labelPlace(indexOf(label))).width;
    const HWND control = labelControl(label);
    ::SetWindowTextW(control, text.c_str());
    return m_layout.fitToText(control);
}

void Win32AboutWindow::moveLabel(Label label, int left)
{
    // Remembered so that makeWindow() puts the label there if it is not made yet.
    m_labelLefts[indexOf(label)] = left;
    if (m_window)
        m_layout.moveLeft(labelControl(label), left);
}
