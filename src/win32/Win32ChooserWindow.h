#pragma once

#include "Chooser.h"
#include "ChooserWindowView.h"
#include "ControlLayout.h"
#include "WindowThreadCalls.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class MessageBoxes;

// The chooser, frmChooser, on Windows' own controls: a window of its own,
// shown modally before the main window exists, each event handed to the
// chooser's behaviour, TfrmChooser. OK is the default button and Escape
// Cancel, as in a dialog.
class Win32ChooserWindow : public ChooserWindowView {
public:
    enum Id : int {
        btnOK = IDOK,
        btnCancel = IDCANCEL,
        lblCopies = 400,
        lstCopies,
        lblStatus,
        btnBrowse,
    };

    Win32ChooserWindow(HINSTANCE instance, MessageBoxes& boxes, ChooserServices services = {});
    ~Win32ChooserWindow() override;
    Win32ChooserWindow(const Win32ChooserWindow&) = delete;
    Win32ChooserWindow& operator=(const Win32ChooserWindow&) = delete;

    HWND handle() const { return m_window; }
    const TfrmChooser& form() const { return m_form; }

    // Shows the chooser centred on the screen and returns once it has
    // closed: the game's folder taken, or nothing when the player gave up.
    std::optional<std::string> choose();

    void setWindowCaption(const std::string& caption) override;
    void showCopy(std::size_t row, const ChooserRow& shown) override;
    void showNoCopies() override;
    std::optional<std::size_t> selectedCopy() const override;
    void setStatus(const std::string& text) override;
    void setOkEnabled(bool enabled) override;
    FolderChoice pickFolder(const std::string& title) override;
    void close() override;

private:
    template <typename Object>
    friend LRESULT CALLBACK objectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void run(void (TfrmChooser::*handler)());
    // Queues a call from any thread for the window's thread.
    void post(std::function<void()> call);
    void runPostedCalls();
    void sizeColumns();
    // Grows the window for the line under the list, and moves the controls
    // below it.
    void placeForStatus();
    LRESULT drawFolderCell(NMLVCUSTOMDRAW& draw) const;

    HWND m_window = nullptr;
    ControlLayout m_layout;
    MessageBoxes& m_boxes;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
    WindowThreadCalls m_lateCalls;
    TfrmChooser m_form;
    bool m_closed = false;
    // In layout units, as the line under the list last grew it.
    int m_clientHeight = layout::frmChooser::ClientHeight;
};
