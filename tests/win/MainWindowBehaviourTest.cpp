#include "CurrentFolderGuard.h"
#include "LibraryImage.h"
#include "MainWindowHandlers.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(256, L'\0');
    // The call returns the length without the closing zero, and the string is cut to it. Texts
    // beyond 255 characters would be shortened.
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), 256)));
    return text;
}

// The Windows main window with the program's own behaviour, in a made-up
// game folder, writing to a stand-in for the disk.
class MainWindowBehaviourTest : public ::testing::Test {
protected:
    // The order counts: the library exists before the form starts, and the handlers are set before
    // the window is shown. The activation waits in the message queue, so the pending messages must
    // be processed before a test looks at the controls.
    MainWindowBehaviourTest()
    {
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
        window.setHandlers(handlersOf(form));
        form.FormCreate();
        window.show(SW_SHOWNOACTIVATE);
        window.processPendingMessages();
    }
    ~MainWindowBehaviourTest() override
    {
        // A quit request belongs to the thread and not to the window, so one left behind would
        // meet the next test's message handling.
        MSG message;
        while (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    HWND control(int id) const { return ::GetDlgItem(window.handle(), id); }
    // What a button tells its window when clicked.
    void click(int id) const
    {
        ::SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control(id)));
    }
    // An edit box tells its parent of the change while it handles WM_SETTEXT, so the form has
    // already reacted on return.
    void typeName(const wchar_t* text) const
    {
        ::SendMessageW(control(Win32MainWindow::edtFN), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }

    // Declared before the guard that is built from its path. Destruction runs in reverse, so the
    // guard goes first and the folder afterwards.
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    std::vector<std::string> written;
    bool failWrite = false;
    // No game window; the disk's stand-in remembers each write.
    MainServices services = [this] {
        MainServices fakes;
        fakes.windowTitles = [] { return std::vector<std::string>{"Program Manager"}; };
        fakes.writeFile = [this](const rules::Words&, const std::string&, std::string_view bytes, const rules::ExpectedBytes&) {
            // Throws before anything is recorded, so a failed save leaves no entry in written.
            if (failWrite)
                throw std::bad_alloc();
            // The bytes arrive as a view, so they are copied to outlast the call.
            written.emplace_back(bytes);
            return save::FileWriteResult{};
        };
        return fakes;
    }();
    Win32MainWindow window{::GetModuleHandleW(nullptr)};
    // Built from the window, the boxes and the services, so it comes after them and is destroyed
    // before them.
    TfrmMain form{window, boxes, services};
};

TEST_F(MainWindowBehaviourTest, ActivationShowsTheStoredNameWithSaveDisabled)
{
    EXPECT_EQ(textOf(window.handle()), L"Bunkwick");
    EXPECT_EQ(textOf(control(Win32MainWindow::edtFN)), L"SH3");
    EXPECT_EQ(textOf(control(Win32MainWindow::Label2)), L"Current save folder: My Documents\\SH3");
    EXPECT_FALSE(::IsWindowEnabled(control(Win32MainWindow::btnSave)));
    EXPECT_TRUE(boxes.met.empty());
}

TEST_F(MainWindowBehaviourTest, ANewNameEnablesSaveAndSaveWritesItAndShowsIt)
{
    typeName(L"NEW");
    ASSERT_TRUE(::IsWindowEnabled(control(Win32MainWindow::btnSave)));
    click(Win32MainWindow::btnSave);
    ASSERT_EQ(written.size(), 1u);
    // Compared with a whole image made for NEW, so a change to any byte outside the name would
    // fail as well.
    EXPECT_EQ(written[0], makeLibraryImage("NEW"));
    EXPECT_EQ(textOf(control(Win32MainWindow::Label2)), L"Current save folder: My Documents\\NEW");
    EXPECT_FALSE(::IsWindowEnabled(control(Win32MainWindow::btnSave)));
    EXPECT_TRUE(boxes.met.empty());
}

// Save pressed from the keyboard disables itself while it has the focus; the
// keyboard must not be left with no control.
TEST_F(MainWindowBehaviourTest, SaveThatDisablesItselfHandsTheKeyboardToReadme)
{
    typeName(L"NEW");
    const HWND save = control(Win32MainWindow::btnSave);
    ::SetFocus(save);
    // Makes sure that Save really had the focus; otherwise the last check would not show that it
    // moved.
    ASSERT_EQ(::GetFocus(), save);
    click(Win32MainWindow::btnSave);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_FALSE(::IsWindowEnabled(save));
    EXPECT_EQ(::GetFocus(), control(Win32MainWindow::btnReadme));
}

TEST_F(MainWindowBehaviourTest, AForbiddenCharacterWarnsAndEmptiesTheBox)
{
    typeName(L"A*");
    // The box is emptied as a result, which changes its text again, yet only one warning may
    // appear.
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Warning);
    // The permitted A goes too, not just the star.
    EXPECT_EQ(textOf(control(Win32MainWindow::edtFN)), L"");
    EXPECT_FALSE(::IsWindowEnabled(control(Win32MainWindow::btnSave)));
}

// A failure that escapes a handler is told in an error box on its way out
// of the window procedure; the window goes on.
TEST_F(MainWindowBehaviourTest, AFailureInAHandlerIsShownAndTheWindowGoesOn)
{
    window.reportFailuresTo(boxes);
    failWrite = true;
    typeName(L"NEW");
    click(Win32MainWindow::btnSave);
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, "Bunkwick ran out of memory.");
    EXPECT_TRUE(::IsWindowVisible(window.handle()));

    // The name is not typed again: it must have survived the failure. One entry in written is then
    // the second attempt alone.
    failWrite = false;
    click(Win32MainWindow::btnSave);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], makeLibraryImage("NEW"));
}

TEST_F(MainWindowBehaviourTest, CancelClosesTheWindowAndAsksTheProgramToEnd)
{
    click(Win32MainWindow::btnCancel);
    EXPECT_FALSE(::IsWindowVisible(window.handle()));
    MSG message;
    // The request is only looked at, not removed; the fixture's destructor takes it out of the
    // queue.
    EXPECT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the message loop ends";
    EXPECT_TRUE(boxes.dismissing()) << "a box from now on closes by itself";
}

} // namespace
