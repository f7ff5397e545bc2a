/*
 * Runs the window in which the player picks a copy of the game, turning window messages into calls
 * on a TfrmChooser and carrying out what that form asks of the window. The constructor builds the
 * controls, runs FormCreate and starts a timer; choose() then pumps messages until close() sets
 * m_closed, and returns the form's answer. Calls from other threads go through post() into a
 * locked queue and run on the window's thread in runPostedCalls(). The status line drives the
 * size: each new text measures the line again, moves the controls and grows the window within the
 * monitor's work area.
 */
#include "Win32ChooserWindow.h"

#include "DialogKeys.h"
#include "FolderPicker.h"
#include "ObjectWindowProcedure.h"
#include "UnexpectedFailure.h"
#include "WideText.h"

#include <commctrl.h>

#include <algorithm>

namespace {

const wchar_t ClassName[] = L"BunkwickChooser";
// Posted when calls from other threads wait for the window's thread.
constexpr UINT PostedCallsMessage = WM_APP + 1;
constexpr UINT_PTR SlowTimer = 1;

namespace places = layout::frmChooser;
constexpr int ClientWidth = places::ClientWidth;
constexpr int ClientHeight = places::ClientHeight;

// Without a sizing border or a maximise box the player cannot resize the window, so its client
// height in layout units changes in placeForStatus() alone.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// The frame of that size centred on the primary monitor's work area.
RECT centredOnScreen(SIZE frame)
{
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Counted from the area's own corner, since a taskbar at the left or top moves it off zero: an
    // area from 60 to 1920 and a frame 500 wide give 60 + (1860 - 500) / 2 = 740.
    const int left = area.left + (area.right - area.left - frame.cx) / 2;
    const int top = area.top + (area.bottom - area.top - frame.cy) / 2;
    return {left, top, left + frame.cx, top + frame.cy};
}

} // namespace

// The order of the members in the class matters here: the queue and its mutex come before
// m_lateCalls, whose lambda posts to them, and m_lateCalls before m_form, whose services are
// wrapped with it. The form gets *this while m_window is still null, so it can work on the window
// from FormCreate on, not from its constructor.
Win32ChooserWindow::Win32ChooserWindow(HINSTANCE instance, MessageBoxes& boxes, ChooserServices services)
    : m_boxes(boxes)
    , m_lateCalls([this](std::function<void()> call) { post(std::move(call)); })
    , m_form(*this, boxes, withCallsHandedOnBy(std::move(services), m_lateCalls))
{
    const RECT place = centredOnScreen(
        ControlLayout::frameSize(Style, 0, false, ControlLayout::screenDpi(), ClientWidth, ClientHeight));
    createObjectWindow(this, instance, ClassName, L"", Style, nullptr, nullptr, &place);
    m_layout.attach(m_window);
    m_layout.setDpi(ControlLayout::dpiOf(m_window));

    // Made in the order of the tab stops, the label right before the list:
    // Windows' accessibility reads the static that comes just before a
    // control as its name. Paths are shown as they are, ampersands too.
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    const auto text = [this](const char* english) { return toWide(m_form.words().text(english)); };
    m_layout.create(WC_STATICW, text("Copies of the game found on this computer:").c_str(), lblCopies,
                    child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, places::lblCopies);
    const HWND list = m_layout.create(WC_LISTVIEWW, L"", lstCopies,
                                      child | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS
                                          | LVS_NOSORTHEADER,
                                      WS_EX_CLIENTEDGE, places::lstCopies);
    // A path too long for its column shows whole in a tip over it.
    constexpr DWORD listStyle = LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP;
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, listStyle, listStyle);
    std::wstring headers[] = {text("Game folder"), text("Found in"), text("Save folder")};
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT | LVCF_SUBITEM;
        entry.pszText = headers[column].data();
        entry.iSubItem = column;
        ::SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
    // Needs the list and its three columns in place, as it sets each width by column index.
    sizeColumns();
    m_layout.create(WC_STATICW, L"", lblStatus, child | SS_LEFT | SS_NOPREFIX, 0, places::lblStatus);
    m_layout.create(WC_BUTTONW, text("&Browse...").c_str(), btnBrowse, child | WS_TABSTOP | BS_PUSHBUTTON, 0, places::btnBrowse);
    m_layout.create(WC_BUTTONW, text("OK").c_str(), btnOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, places::btnOK);
    m_layout.create(WC_BUTTONW, text("Cancel").c_str(), btnCancel, child | WS_TABSTOP | BS_PUSHBUTTON, 0, places::btnCancel);
    m_layout.placeWindow(place.left, place.top, ClientWidth, ClientHeight);

    // Comes after the last control is made: the form may call back into this window, and
    // setStatus(), for one, measures and moves the list, the status line and all three buttons.
    run(&TfrmChooser::FormCreate);
    ::SetTimer(m_window, SlowTimer, static_cast<UINT>(TfrmChooser::SlowSearch.count()), nullptr);
}

// Calls still queued when the window goes are dropped unrun: nothing dispatches their message any
// more, and m_posted is freed with the object.
Win32ChooserWindow::~Win32ChooserWindow()
{
    // Before the window goes: the search may be handing its answer on right
    // now.
    m_lateCalls.close();
    ::DestroyWindow(m_window);
}

void Win32ChooserWindow::placeForStatus()
{
    // The window grows for a line that names several places, within the
    // room its monitor's work area leaves for its client area.
    const HWND status = ::GetDlgItem(m_window, lblStatus);
    const int length = ::GetWindowTextLengthW(status);
    // One character more than the text, for the terminating null that GetWindowTextW writes; the
    // resize to the count it returns takes that off again. "abc" gets a buffer of 4 and ends up 3
    // long.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(status, text.data(), length + 1)));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST), &monitor);
    // The height of caption and borders is found as the whole window less its client area, in
    // layout units like the places. A work area of 1040 units and a frame of 39 leave room for a
    // client area of 1001.
    const SIZE frame = m_layout.windowSizeFor(ClientWidth, ClientHeight);
    const int frameHeight = m_layout.unscale(frame.cy) - ClientHeight;
    const int room = m_layout.unscale(monitor.rcWork.bottom - monitor.rcWork.top) - frameHeight;
    const auto need = [this](int id) { return m_layout.buttonNeed(::GetDlgItem(m_window, id)); };
    const places::StatusPlaces placed =
        places::widenedButtons(places::placesForStatus(m_layout.wrappedHeight(text, places::lblStatus.width), room),
                               {need(btnBrowse), need(btnOK), need(btnCancel)});
    const std::pair<int, layout::Place> moved[] = {{lstCopies, placed.lstCopies}, {lblStatus, placed.lblStatus},
                                                   {btnBrowse, placed.btnBrowse}, {btnOK, placed.btnOK},
                                                   {btnCancel, placed.btnCancel}};
    for (const auto& [id, place] : moved)
        m_layout.move(::GetDlgItem(m_window, id), place);
    // The list may just have changed size, and the last column's width comes from its client area.
    sizeColumns();
    RECT window{};
    ::GetWindowRect(m_window, &window);
    const SIZE size = m_layout.windowSizeFor(ClientWidth, placed.clientHeight);
    // The window stays where it is unless its bottom would leave the work area, and then moves up
    // just enough. With an area from 0 to 1040 and a top of 500, a height of 600 gives 440. A
    // height of 1100 gives -60, which the outer max turns into 0, so the caption stays within
    // reach.
    const LONG top = std::max(monitor.rcWork.top, std::min(window.top, monitor.rcWork.bottom - size.cy));
    m_layout.placeWindow(window.left, top, ClientWidth, placed.clientHeight);
    // Kept for WM_DPICHANGED, which places the window again before the line is measured anew.
    m_clientHeight = placed.clientHeight;
}

void Win32ChooserWindow::sizeColumns()
{
    // The save folder's column takes what the others leave of the list.
    const HWND list = ::GetDlgItem(m_window, lstCopies);
    // At a scale of one, a client width of 900 with columns of 400 and 200 leaves 300 for the
    // third. It keeps at least 60 units, and the list scrolls sideways when the three no longer
    // fit.
    const int folder = m_layout.scale(places::FolderColumnWidth);
    const int source = m_layout.scale(places::SourceColumnWidth);
    RECT client;
    ::GetClientRect(list, &client);
    ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, folder);
    ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, source);
    ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 2, std::max<LONG>(client.right - folder - source, m_layout.scale(60)));
}

std::optional<std::string> Win32ChooserWindow::choose()
{
    ::ShowWindow(m_window, SW_SHOW);
    ::UpdateWindow(m_window);
    ::SetFocus(::GetDlgItem(m_window, lstCopies));
    // Ends once close() has set m_closed. The window is then hidden, not destroyed: the form and
    // its controls live on until the destructor.
    runModalLoop(m_window, [this] { return m_closed; });
    ::ShowWindow(m_window, SW_HIDE);
    return m_form.ChosenFolder();
}

// The way in for the form's handlers that take no arguments, so that a failure in one of them is
// dealt with by runShowingFailures() and does not leave the window procedure.
void Win32ChooserWindow::run(void (TfrmChooser::*handler)())
{
    runShowingFailures(m_boxes, [this, handler] { (m_form.*handler)(); });
}

void Win32ChooserWindow::post(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(m_postedMutex);
    // Queued before the message is posted, so the window's thread finds the call when the message
    // arrives. The message itself carries nothing and just wakes that thread.
    m_posted.push_back(std::move(call));
    ::PostMessageW(m_window, PostedCallsMessage, 0, 0);
}

void Win32ChooserWindow::runPostedCalls()
{
    std::vector<std::function<void()>> calls;
    {
        // The queue is emptied under the lock but run outside it: a call may then post another
        // without locking the mutex twice, and other threads need not wait for it. Two calls
        // posted before the first message is handled both run with that message; the second
        // message finds the queue empty.
        const std::lock_guard<std::mutex> lock(m_postedMutex);
        calls.swap(m_posted);
    }
    for (const std::function<void()>& call : calls)
        runShowingFailures(m_boxes, call);
}

LRESULT Win32ChooserWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PostedCallsMessage:
        runPostedCalls();
        return 0;
    case WM_TIMER:
        // A Windows timer repeats until it is killed. Killing it before the handler runs makes
        // this a single tick, even if the handler pumps messages for a while.
        if (wParam == SlowTimer) {
            ::KillTimer(m_window, SlowTimer);
            run(&TfrmChooser::tmrSlowTimer);
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        // Enter comes as the default button's, Escape as Cancel's.
        switch (LOWORD(wParam)) {
        case btnOK:
            run(&TfrmChooser::btnOKClick);
            break;
        case btnCancel:
            run(&TfrmChooser::btnCancelClick);
            break;
        case btnBrowse:
            run(&TfrmChooser::btnBrowseClick);
            break;
        default:
            break;
        }
        return 0;
    case WM_NOTIFY: {
        const auto* note = reinterpret_cast<const NMHDR*>(lParam);
        // Each notification starts with an NMHDR, so the sender and code can be read first and the
        // larger structure once they are known. The drawing's result must be returned as it is,
        // since the list reads its next step from it.
        if (note->idFrom == lstCopies && note->code == NM_CUSTOMDRAW)
            return drawFolderCell(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        if (note->idFrom == lstCopies && note->code == NM_DBLCLK)
            run(&TfrmChooser::btnOKClick);
        return 0;
    }
    case WM_CLOSE:
        // The close box and Alt+F4 do what Cancel does.
        run(&TfrmChooser::btnCancelClick);
        // Not passed on to DefWindowProcW, which would destroy the window while the form and the
        // destructor still use it.
        return 0;
    case WM_DPICHANGED: {
        m_layout.setDpi(HIWORD(wParam));
        sizeColumns();
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Only the corner is taken from the rectangle Windows suggests; the size comes from the
        // layout at the new resolution. placeForStatus() follows because the line may wrap
        // differently there.
        m_layout.placeWindow(suggested->left, suggested->top, ClientWidth, m_clientHeight);
        placeForStatus();
        return 0;
    }
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

// The list asks in stages, and each answer requests the next: the whole list, then each row, then
// each cell of a row. Just the cells of the first column are drawn here, the others being left to
// the list.
LRESULT Win32ChooserWindow::drawFolderCell(NMLVCUSTOMDRAW& draw) const
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        break;
    default:
        return CDRF_DODEFAULT;
    }
    if (draw.iSubItem != 0)
        return CDRF_DODEFAULT;
    // A folder too long for its column keeps both ends, the game's own
    // folder's name among them, as Explorer shortens a path; the list
    // itself would cut the end off. Its tip shows it whole.
    const HWND list = draw.nmcd.hdr.hwndFrom;
    const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
    RECT cell{};
    // The message reads its request from the rectangle it fills: top holds the column's index and
    // left the part wanted. Both are overwritten by the answer.
    cell.top = 0;
    cell.left = LVIR_BOUNDS;
    ::SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    // The first column's bounds are the whole row's; the column's width ends
    // it.
    cell.right = cell.left + static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
    // The list itself is asked, because the state passed with the drawing does not tell selected
    // rows reliably under LVS_SHOWSELALWAYS.
    const bool selected = ::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
    const bool focused = ::GetFocus() == list;
    // A selected row stays marked when the keyboard is elsewhere, say on Browse, but in the button
    // colour and with ordinary text.
    const int background = selected ? (focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW;
    ::FillRect(draw.nmcd.hdc, &cell, ::GetSysColorBrush(background));
    // Room for 1023 characters and the null; a longer folder is cut there. The count the message
    // returns sets the length drawn.
    std::wstring text(1024, L'\0');
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))));
    ::SetBkMode(draw.nmcd.hdc, TRANSPARENT);
    ::SetTextColor(draw.nmcd.hdc, ::GetSysColor(selected && focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT room = cell;
    room.left += m_layout.scale(6);
    room.right -= m_layout.scale(6);
    ::DrawTextW(draw.nmcd.hdc, text.c_str(), static_cast<int>(text.size()), &room,
                DT_PATH_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Tells the list that the cell is finished; otherwise it would draw its own text over this
    // one.
    return CDRF_SKIPDEFAULT;
}

void Win32ChooserWindow::setWindowCaption(const std::string& caption)
{
    ::SetWindowTextW(m_window, toWide(caption).c_str());
}

// A row the list already has is rewritten in place; one past its end is added. Inserting at an
// index beyond the end appends, so row 5 in a list of two becomes row 2, and the index returned is
// the one used for the other columns.
void Win32ChooserWindow::showCopy(std::size_t row, const ChooserRow& shown)
{
    const HWND list = ::GetDlgItem(m_window, lstCopies);
    std::wstring folder = toWide(shown.folder);
    std::wstring source = toWide(shown.source);
    std::wstring saveFolder = toWide(shown.saveFolder);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    item.pszText = folder.data();
    const bool added = row >= static_cast<std::size_t>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    if (added)
        item.iItem = static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    else
        ::SendMessageW(list, LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
    // Inserting a row fills its first column alone; the others are set one by one.
    item.iSubItem = 1;
    item.pszText = source.data();
    ::SendMessageW(list, LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 2;
    item.pszText = saveFolder.data();
    ::SendMessageW(list, LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
    // The very first row is selected as it arrives. Later rows and rewritten ones leave the
    // selection as the player has it.
    if (!added || item.iItem != 0)
        return;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
}

void Win32ChooserWindow::showNoCopies()
{
    ::SetFocus(::GetDlgItem(m_window, btnBrowse));
}

std::optional<std::size_t> Win32ChooserWindow::selectedCopy() const
{
    // Searching from -1 includes row 0. The answer is -1 when no row is selected, which becomes an
    // empty result and not a huge index.
    const auto row = static_cast<int>(
        ::SendMessageW(::GetDlgItem(m_window, lstCopies), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void Win32ChooserWindow::setStatus(const std::string& text)
{
    ::SetWindowTextW(::GetDlgItem(m_window, lblStatus), toWide(text).c_str());
    // Comes after the text is set, since the measuring reads it back from the control.
    placeForStatus();
}

void Win32ChooserWindow::setOkEnabled(bool enabled)
{
    ::EnableWindow(::GetDlgItem(m_window, btnOK), enabled);
}

ChooserWindowView::FolderChoice Win32ChooserWindow::pickFolder(const std::string& title)
{
    // The leading :: picks the free function; without it the name would mean this method.
    FolderPick picked = ::pickFolder(m_window, title, m_form.words());
    return {std::move(picked.folder), std::move(picked.failure)};
}

void Win32ChooserWindow::close()
{
    if (m_closed)
        return;
    // Set before FormClose runs, so a close() from within it returns at once and FormClose runs a
    // single time.
    m_closed = true;
    m_form.FormClose();
}
