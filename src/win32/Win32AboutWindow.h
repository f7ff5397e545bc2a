#pragma once

#include "AboutWindowView.h"
#include "ControlLayout.h"
#include "JpegSize.h"
#include "PictureDecoder.h"
#include "Words.h"

#include <windows.h>

#include <array>
#include <optional>
#include <span>

// The About window, frmAbout, on Windows' own controls: filled once, shown
// modally over its owner as often as asked. It has no caption buttons and no
// system menu; OK, the default button, is the way out. As with Qt's
// windows, the window itself is made when first needed, with what it was
// filled with: a window that is never shown costs the start nothing.
class Win32AboutWindow : public AboutWindowView {
public:
    enum Id : int {
        btnOK = IDOK,
        Image1 = 300,
        lblTitle,
        lblVersion,
        lblCopyright,
    };

    // The logo's bytes must outlive the window.
    // Its OK button in the player's words.
    Win32AboutWindow(HINSTANCE instance, HWND owner, std::span<const unsigned char> logoJpeg,
                     const rules::Words& words = rules::englishWords());
    ~Win32AboutWindow() override;
    Win32AboutWindow(const Win32AboutWindow&) = delete;
    Win32AboutWindow& operator=(const Win32AboutWindow&) = delete;

    // The window, made now if it was not yet.
    HWND handle();
    // Shows the window centred over its owner, which takes no input
    // meanwhile, and returns when OK has closed it. The logo is decoded
    // and drawn the first time.
    void showModal();

    void setWindowCaption(const std::string& caption) override;
    int clientWidth() const override;
    void widenClient(int width) override;
    int logoWidth() const override;
    int setLabelCaption(Label label, const std::string& caption) override;
    void moveLabel(Label label, int left) override;

private:
    template <typename Object>
    friend LRESULT CALLBACK objectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void makeWindow();
    // The label's place before it is sized to its text.
    ControlLayout::Place labelPlace(std::size_t index) const;
    HWND labelControl(Label label) const;
    void showLogo();
    void placeOverOwner();

    HWND m_window = nullptr;
    HINSTANCE m_instance;
    HWND m_owner;
    ControlLayout m_layout;
    // The picture as the program carries it, and its size from its header,
    // which the layout needs from the start.
    std::span<const unsigned char> m_logoJpeg;
    std::optional<PictureSize> m_logoSize;
    std::optional<platform::BitmapPixels> m_logo;
    HBITMAP m_logoBitmap = nullptr;
    bool m_open = false;
    // What the window shows, kept for when it is made. Lefts and widths in
    // layout units; the client area as laid out, until a line needs more.
    std::wstring m_caption = L"About";
    std::array<std::wstring, 3> m_labelTexts;
    std::array<int, 3> m_labelLefts;
    int m_clientWidth;
    std::wstring m_okText;
};
