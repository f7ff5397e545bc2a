#include "Win32MainWindow.h"

#include "DialogKeys.h"
#include "MainPlaces.h"
#include "ObjectWindowProcedure.h"
#include "Placed.h"
#include "UnexpectedFailure.h"
#include "WideText.h"
#include "Win32AboutWindow.h"

#include <commctrl.h>

namespace {

const wchar_t ClassName[] = L"BunkwickMain";
// Posted when the window is first shown: activation runs from the message
// loop, with the window on screen.
constexpr UINT ActivateMessage = WM_APP + 1;

namespace places = layout::frmMain;
constexpr int ClientWidth = places::ClientWidth;
constexpr int ClientHeight = places::ClientHeight;

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

HMENU makeMenu(const rules::Words& words)
{
    const auto text = [&words](const char* english) { return toWide(words.text(english)); };
    const HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, Win32MainWindow::mnuExit, text("E&xit").c_str());
    const HMENU help = ::CreatePopupMenu();
    ::AppendMenuW(help, MF_STRING, Win32MainWindow::mnuAbout, text("&About").c_str());
    const HMENU bar = ::CreateMenu();
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), text("&File").c_str());
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), text("&Help").c_str());
    return bar;
}

// The frame of that size centred in the area.
RECT centredIn(const RECT& area, SIZE frame)
{
    const int left = area.left + (area.right - area.left - frame.cx) / 2;
    const int top = area.top + (area.bottom - area.top - frame.cy) / 2;
    return {left, top, left + frame.cx, top + frame.cy};
}

// Makes a label sized to its text; placeControls() puts it where the text
// needs.
void makeLabel(ControlLayout& controls, const wchar_t* caption, int id, const layout::Place& designed)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY;
    controls.create(WC_STATICW, caption, id, style, 0, controls.fitted(caption, designed));
}

} // namespace

Win32MainWindow::Win32MainWindow(HINSTANCE instance, const rules::Words& words)
{
    const auto text = [&words](const char* english) { return toWide(words.text(english)); };
    // Made centred on the primary monitor at the screen's resolution, where
    // it will most likely show: then nothing moves it later.
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const RECT place = centredIn(
        area, ControlLayout::frameSize(Style, 0, true, ControlLayout::screenDpi(), ClientWidth, ClientHeight));
    createObjectWindow(this, instance, ClassName, L"", Style, nullptr, makeMenu(words), &place);
    m_layout.attach(m_window);
    m_layout.setDpi(ControlLayout::dpiOf(m_window));

    // Made in the order of the tab stops, each label right before the
    // control it names: Windows' accessibility reads the static that comes
    // just before an edit box as the box's name. A name is shown as it is,
    // an ampersand included.
    makeLabel(m_layout, toWide(rules::placed(words.text("Current save folder: My Documents\\%1$s"), {"SH3"})).c_str(),
              Label2, places::Label2);
    makeLabel(m_layout, text("New save folder: My Documents\\").c_str(), Label1, places::Label1);
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    const HWND name =
        m_layout.create(WC_EDITW, L"", edtFN, child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, places::edtFN);
    ::SendMessageW(name, EM_LIMITTEXT, places::NameMaxLength, 0);
    m_layout.create(WC_BUTTONW, text("Save").c_str(), btnSave, child | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 0,
                    places::btnSave);
    m_layout.create(WC_BUTTONW, text("Readme").c_str(), btnReadme, child | WS_TABSTOP | BS_PUSHBUTTON, 0,
                    places::btnReadme);
    m_layout.create(WC_BUTTONW, text("Cancel").c_str(), btnCancel, child | WS_TABSTOP | BS_PUSHBUTTON, 0,
                    places::btnCancel);
    placeControls();
    // A menu bar that wraps, a text that widens the window, or another
    // resolution than the screen's, moves it after all.
    placeCentred();
    m_focus = name;
}

Win32MainWindow::~Win32MainWindow()
{
    if (m_tooltip)
        ::DestroyWindow(m_tooltip);
    ::DestroyWindow(m_window);
}

void Win32MainWindow::placeCentred()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT place = centredIn(monitor.rcWork, m_layout.windowSizeFor(m_clientWidth, ClientHeight));
    RECT frame;
    ::GetWindowRect(m_window, &frame);
    RECT client;
    ::GetClientRect(m_window, &client);
    // Under Wine each move is a round trip to the server and the X server.
    if (frame.left == place.left && frame.top == place.top && client.right == m_layout.scale(m_clientWidth)
        && client.bottom == m_layout.scale(ClientHeight))
        return;
    m_layout.placeWindow(place.left, place.top, m_clientWidth, ClientHeight);
}

void Win32MainWindow::placeControls()
{
    const auto item = [this](int id) { return ::GetDlgItem(m_window, id); };
    MainPlaces::Needs needs;
    needs.currentFolder = m_layout.captionWidth(item(Label2));
    needs.newFolder = m_layout.captionWidth(item(Label1));
    needs.save = m_layout.buttonNeed(item(btnSave));
    needs.readme = m_layout.buttonNeed(item(btnReadme));
    needs.cancel = m_layout.buttonNeed(item(btnCancel));
    // Windows wraps a menu bar too narrow for its titles: none is hidden.
    const MainPlaces grown = MainPlaces::forNeeds(needs);
    m_layout.putFitted(item(Label2), grown.Label2);
    m_layout.putFitted(item(Label1), grown.Label1);
    m_layout.put(item(edtFN), grown.edtFN);
    m_layout.put(item(btnSave), grown.btnSave);
    m_layout.put(item(btnReadme), grown.btnReadme);
    m_layout.put(item(btnCancel), grown.btnCancel);
    m_clientWidth = grown.clientWidth;
}

void Win32MainWindow::show(int showCommand)
{
    // Centred anew should anything have moved it since it was made.
    placeCentred();
    ::ShowWindow(m_window, showCommand);
    ::UpdateWindow(m_window);
    ::PostMessageW(m_window, ActivateMessage, 0, 0);
}

LRESULT Win32MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case ActivateMessage:
        if (!m_activated) {
            m_activated = true;
            run(m_handlers.FormActivate);
        }
        return 0;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        // As a dialog does: the control that had the keyboard gets it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (const HWND focus = ::GetFocus(); focus && ::IsChild(m_window, focus))
                m_focus = focus;
            return 0;
        }
        if (m_focus && ::IsWindowEnabled(m_focus)) {
            giveFocus(m_focus);
            return 0;
        }
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    case WM_DPICHANGED: {
        m_layout.setDpi(HIWORD(wParam));
        placeControls();
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        m_layout.placeWindow(suggested->left, suggested->top, m_clientWidth, ClientHeight);
        return 0;
    }
    case WM_NOTIFY: {
        // The tooltip asks for its text each time it is about to show.
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        if (info->hdr.hwndFrom != m_tooltip || info->hdr.code != TTN_GETDISPINFOW)
            return 0;
        m_hintText = hintText();
        info->lpszText = m_hintText.data();
        // A width of its own lets the hint break at its line ends; set as it
        // shows, it is scaled for the resolution the window has then.
        ::SendMessageW(m_tooltip, TTM_SETMAXTIPWIDTH, 0, m_layout.scale(places::HintMaxWidth));
        return 0;
    }
    case WM_CLOSE:
        // The program ends once control is back in the message loop; until
        // then the handler that asked for it goes on with the window hidden.
        run(m_handlers.FormClose);
        ::ShowWindow(m_window, SW_HIDE);
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void Win32MainWindow::command(int id, int notification)
{
    switch (id) {
    case edtFN:
        if (notification == EN_CHANGE)
            run(m_handlers.edtFNChange);
        break;
    case btnSave:
        if (notification == BN_CLICKED)
            run(m_handlers.btnSaveClick);
        break;
    case btnReadme:
        if (notification == BN_CLICKED)
            run(m_handlers.btnReadmeClick);
        break;
    case btnCancel:
        if (notification == BN_CLICKED)
            run(m_handlers.btnCancelClick);
        break;
    case mnuExit:
        run(m_handlers.mnuExitClick);
        break;
    case mnuAbout:
        run(m_handlers.mnuAboutClick);
        break;
    default:
        break;
    }
}

void Win32MainWindow::run(const std::function<void()>& handler) const
{
    if (!handler)
        return;
    if (m_boxes)
        runShowingFailures(*m_boxes, handler);
    else
        handler();
}

std::wstring Win32MainWindow::hintText() const
{
    std::wstring text;
    if (m_hint)
        run([this, &text] { text = toWide(m_hint()); });
    return text;
}

void Win32MainWindow::setWindowCaption(const std::string& caption)
{
    ::SetWindowTextW(m_window, toWide(caption).c_str());
}

std::string Win32MainWindow::nameText() const
{
    const HWND name = ::GetDlgItem(m_window, edtFN);
    const int length = ::GetWindowTextLengthW(name);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(name, text.data(), length + 1)));
    return toUtf8(text);
}

void Win32MainWindow::setNameText(const std::string& text)
{
    const HWND name = ::GetDlgItem(m_window, edtFN);
    ::SetWindowTextW(name, toWide(text).c_str());
    // Typing replaces a name the box shows while it has the keyboard.
    if (::GetFocus() == name)
        ::SendMessageW(name, EM_SETSEL, 0, -1);
}

void Win32MainWindow::setNameEnabled(bool enabled)
{
    enableControl(::GetDlgItem(m_window, edtFN), enabled);
}

void Win32MainWindow::focusName()
{
    m_focus = ::GetDlgItem(m_window, edtFN);
    giveFocus(m_focus);
}

void Win32MainWindow::giveFocus(HWND control)
{
    ::SetFocus(control);
    // Entering the name box other than by a click selects its text, as Tab
    // into it does, so that typing replaces the name.
    if (control == ::GetDlgItem(m_window, edtFN))
        ::SendMessageW(control, EM_SETSEL, 0, -1);
}

void Win32MainWindow::setSaveEnabled(bool enabled)
{
    enableControl(::GetDlgItem(m_window, btnSave), enabled);
}

void Win32MainWindow::enableControl(HWND control, bool enabled)
{
    // A disabled control loses the keyboard, and with no control holding it
    // Tab and typing would do nothing: as a dialog does, the next control in
    // tab order takes it first.
    if (!enabled && ::GetFocus() == control) {
        m_focus = ::GetNextDlgTabItem(m_window, control, FALSE);
        giveFocus(m_focus);
    }
    ::EnableWindow(control, enabled);
}

void Win32MainWindow::setCurrentFolderCaption(const std::string& caption, Hint hint)
{
    const HWND label = ::GetDlgItem(m_window, Label2);
    ::SetWindowTextW(label, toWide(caption).c_str());
    // A caption that needs more room widens the window.
    const int width = m_clientWidth;
    placeControls();
    if (m_clientWidth != width)
        placeCentred();
    setHint(std::move(hint));
}

void Win32MainWindow::setHint(Hint hint)
{
    const HWND label = ::GetDlgItem(m_window, Label2);
    m_hint = std::move(hint);
    if (!m_tooltip) {
        if (!m_hint)
            return;
        m_tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_window, nullptr,
                                      nullptr, nullptr);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_window;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(m_tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (m_hint)
        ::SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32MainWindow::close()
{
    ::SendMessageW(m_window, WM_CLOSE, 0, 0);
}

void Win32MainWindow::dispatch(MSG& message)
{
    dispatchWithDialogKeys(m_window, message);
}

void Win32MainWindow::processPendingMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the message loop, which ends the program.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatch(message);
    }
}

void Win32MainWindow::showAbout()
{
    if (m_about)
        m_about->showModal();
}
