#pragma once

#include "ControlLayout.h"
#include "MainWindowView.h"
#include "Words.h"

#include <windows.h>

#include <functional>
#include <string>

class MessageBoxes;
class Win32AboutWindow;

// The main window, frmMain, on Windows' own controls. It draws and passes
// each event on to the handler of the same name; what the handlers do is
// the behaviour's.
class Win32MainWindow : public MainWindowView {
public:
    // The controls' and the menu items' identifiers. None is IDOK or
    // IDCANCEL: no button of this window answers Enter or Escape.
    enum Id : int {
        edtFN = 100,
        btnSave,
        btnReadme,
        btnCancel,
        Label1,
        Label2,
        mnuExit = 200,
        mnuAbout,
    };

    struct Handlers {
        std::function<void()> FormActivate;
        std::function<void()> FormClose;
        std::function<void()> edtFNChange;
        std::function<void()> btnSaveClick;
        std::function<void()> btnReadmeClick;
        std::function<void()> btnCancelClick;
        std::function<void()> mnuExitClick;
        std::function<void()> mnuAboutClick;
    };

    // Makes the window hidden, with its controls and menu in place.
    // Its menus and controls in the player's words.
    explicit Win32MainWindow(HINSTANCE instance, const rules::Words& words = rules::englishWords());
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    HWND handle() const { return m_window; }
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    // A failure that escapes a handler is told in these boxes: it must not
    // leave through Windows' own code, which would end the program.
    void reportFailuresTo(MessageBoxes& boxes) { m_boxes = &boxes; }
    void setAboutWindow(Win32AboutWindow& about) { m_about = &about; }
    // Shows the window in the middle of the screen; its activation runs
    // once the message loop takes over.
    void show(int showCommand);
    // Hands on a message of the program's loop, with the keys of a dialog:
    // Tab between the controls.
    void dispatch(MSG& message);

    void setWindowCaption(const std::string& caption) override;
    std::string nameText() const override;
    void setNameText(const std::string& text) override;
    void setNameEnabled(bool enabled) override;
    void focusName() override;
    void setSaveEnabled(bool enabled) override;
    void setCurrentFolderCaption(const std::string& caption, Hint hint = {}) override;
    void close() override;
    void processPendingMessages() override;
    void showAbout() override;

private:
    template <typename Object>
    friend LRESULT CALLBACK objectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(int id, int notification);
    void run(const std::function<void()>& handler) const;
    std::wstring hintText() const;
    void setHint(Hint hint);
    // Centres the window on its monitor's work area, with the layout's
    // client area.
    void placeCentred();
    // Puts the controls where the room their texts need in the window's font
    // puts them (MainPlaces.h), and keeps the client width that takes.
    void placeControls();
    void giveFocus(HWND control);
    void enableControl(HWND control, bool enabled);

    HWND m_window = nullptr;
    ControlLayout m_layout;
    int m_clientWidth = layout::frmMain::ClientWidth;
    HWND m_tooltip = nullptr;
    Hint m_hint;
    // The text the tooltip shows now; it reads it from here.
    std::wstring m_hintText;
    HWND m_focus = nullptr;
    Handlers m_handlers;
    MessageBoxes* m_boxes = nullptr;
    Win32AboutWindow* m_about = nullptr;
    bool m_activated = false;
};
