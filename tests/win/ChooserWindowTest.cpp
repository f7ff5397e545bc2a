/*
 * Drives the real chooser window with made-up search results and checks what it shows and what it
 * returns for a key. A test builds the window, lists the steps of a Player and calls choose(),
 * whose message loop then brings the timer ticks that carry the steps out. Steps post their
 * messages instead of sending them, so that a tick returns before the window acts on them.
 * Afterwards the test takes back the quit request that closing the window leaves in the thread's
 * queue.
 */
#include "ControlQueries.h"
#include "MadeUpSearch.h"
#include "RecordingMessageBoxes.h"
#include "Win32ChooserWindow.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using gamesearch::GameCopy;

const std::vector<GameCopy> TwoCopies{
    {"C:\\Program Files (x86)\\Steam\\steamapps\\common\\Silent Hunter III", "My Documents\\SH3",
     gamesearch::GameSource::Steam},
    {"D:\\Games\\SH3 GWX", "My Documents\\GWX", gamesearch::GameSource::InstalledPrograms},
};

int rowsOf(HWND list)
{
    return static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

std::wstring cellOf(HWND list, int row, int column)
{
    std::wstring text(512, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    // The list answers with the number of characters it copied, which cuts the buffer to the text.
    // With room for 512 including the closing null, a cell is read up to 511 characters.
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))));
    return text;
}

// The picker the chooser opened: an enabled window of this thread that the
// chooser owns.
HWND pickerOver(HWND chooser)
{
    // The callback must be a plain function, so its lambda captures nothing and gets the owner,
    // and the place for the answer, through the LPARAM.
    struct Search {
        HWND owner;
        HWND found;
    } search{chooser, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            if (window == wanted->owner || ::GetWindow(window, GW_OWNER) != wanted->owner
                || !::IsWindowVisible(window))
                return TRUE;
            // FALSE ends the enumeration at the first match; found stays null when no window fits.
            wanted->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A player at the keyboard: each step waits for what it needs on screen,
// then acts. It runs from a timer of the windows' thread, so in the
// chooser's own message loop and in the picker's. Past its deadline it
// closes the chooser, which fails the test that waited.
class Player {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    // Must be made in the window's thread and before choose(), as the timer belongs to the thread
    // that sets it. The 30 seconds run from here and cover all steps together, not each one.
    Player(HWND chooser, std::vector<Step> steps)
        : m_chooser(chooser), m_steps(std::move(steps)),
          m_deadline(std::chrono::steady_clock::now() + std::chrono::seconds(30))
    {
        // A timer without a window hands its callback no pointer to the player, so the callback
        // finds it here. That allows one player at a time.
        s_current = this;
        m_timer = ::SetTimer(nullptr, 0, 20, &Player::tick);
    }
    ~Player()
    {
        ::KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }

    // The step it waits for, or nothing when it did them all.
    std::string stuckAt() const { return m_next < m_steps.size() ? m_steps[m_next].what : ""; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD)
    {
        Player* player = s_current;
        if (!player || player->m_next >= player->m_steps.size())
            return;
        Step& step = player->m_steps[player->m_next];
        if (step.ready()) {
            // Counted as done before it acts, so that a tick arriving during the act would go on
            // to the next step instead of repeating this one.
            ++player->m_next;
            step.act();
        } else if (std::chrono::steady_clock::now() > player->m_deadline) {
            player->m_next = player->m_steps.size() + 1;
            ::PostMessageW(player->m_chooser, WM_CLOSE, 0, 0);
        }
    }

    static inline Player* s_current = nullptr;
    HWND m_chooser;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::chrono::steady_clock::time_point m_deadline;
    UINT_PTR m_timer = 0;
};

// Presses a key where the keyboard is, as the thread's queue brings it.
void press(UINT key)
{
    // The steps before a key wait until GetFocus gives a window: with none, the message would be
    // posted to the thread and reach no control. The two top bits of the key-up say that the key
    // was down and is now released.
    const HWND focus = ::GetFocus();
    ::PostMessageW(focus, WM_KEYDOWN, key, 0);
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000000);
}

// One run of the chooser: what the search finds, how many rows to wait for, whether to open and
// cancel the folder picker first, the key to press, and what choose() must then return.
struct KeyCase {
    const char* name;
    MadeUpSearch search;
    int rows;
    // Waits for the line that says the search still runs, before the key.
    bool whileLooking;
    bool browseFirst;
    UINT key;
    // Nothing when no copy is to be taken. Together with Enter it also means that the key leaves
    // the chooser open, and the test adds a step that closes it.
    std::optional<std::string> chosen;
};

// GoogleTest finds this by its name and prints the case's name in messages in place of the bytes
// of the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture goes after the test body and its window, also when a check ended the body early, so
// no quit request is left to stop the next test's message loop.
class ChooserWindowKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    ~ChooserWindowKeys() override { dropQuitRequest(); }
};

TEST_P(ChooserWindowKeys, EndsAsThePlayerAsks)
{
    const KeyCase& c = GetParam();
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = c.search;
    Win32ChooserWindow window(::GetModuleHandleW(nullptr), boxes, services);
    const HWND chooser = window.handle();
    const HWND list = ::GetDlgItem(chooser, Win32ChooserWindow::lstCopies);
    const HWND status = ::GetDlgItem(chooser, Win32ChooserWindow::lblStatus);

    bool pickerSeen = false;
    std::vector<Player::Step> steps;
    steps.push_back({"the search's answer, or the line that it still looks",
                     [&] {
                         return (!c.whileLooking || !textOf(status).empty()) && rowsOf(list) == c.rows && ::GetFocus();
                     },
                     [] {}});
    if (c.browseFirst) {
        // The click is posted because the picker runs a message loop of its own: a sent click
        // would hold this tick until the picker closed.
        steps.push_back({"the chooser at rest", [] { return true; },
                         [&] { ::PostMessageW(::GetDlgItem(chooser, Win32ChooserWindow::btnBrowse), BM_CLICK, 0, 0); }});
        steps.push_back({"the folder picker", [&] { return pickerOver(chooser) != nullptr; },
                         [&] {
                             pickerSeen = true;
                             ::PostMessageW(pickerOver(chooser), WM_COMMAND, IDCANCEL, 0);
                         }});
        steps.push_back({"the chooser back with the keyboard",
                         [&] { return !pickerOver(chooser) && ::IsWindowEnabled(chooser) && ::GetFocus(); }, [] {}});
    }
    steps.push_back({"the key", [] { return true; }, [&] { press(c.key); }});
    // Escape closes the chooser by itself, so it needs no such step. Windows hands out posted
    // messages before timer ticks, so by the next tick the key has left the queue.
    if (!c.chosen && c.key == VK_RETURN)
        // Enter with nothing to take leaves the chooser: the test then closes it.
        steps.push_back({"the chooser still open after Enter", [&] { return ::IsWindowVisible(chooser) != 0; },
                         [&] { ::PostMessageW(chooser, WM_CLOSE, 0, 0); }});
    Player player(chooser, steps);

    // Nothing above has run a step yet; the ticks come while this call handles messages.
    const std::optional<std::string> chosen = window.choose();

    EXPECT_EQ(player.stuckAt(), "");
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(pickerSeen, c.browseFirst);
    // The message after << is built just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text << "\n" << boxes.met.front().detail;
}

// The first case takes two steps: wait for 2 rows, press Enter. The one that finds nothing takes
// six: wait, click Browse, cancel the picker, wait for the keyboard, press Enter, close the
// chooser.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChooserWindowKeys,
    ::testing::Values(
        KeyCase{"EnterTakesTheFirstCopy", finding(TwoCopies), 2, false, false, VK_RETURN, TwoCopies[0].folder},
        KeyCase{"EnterWhileStillLookingTakesTheCopyFoundSoFar",
                findingUntilStopped({TwoCopies[0]}, std::chrono::seconds(30)), 1, true, false, VK_RETURN,
                TwoCopies[0].folder},
        KeyCase{"EscapeWhileStillLookingGivesUp", findingUntilStopped({}, std::chrono::seconds(30)), 0, true, false,
                VK_ESCAPE, std::nullopt},
        KeyCase{"BrowseCancelledThenEnterWithNothingFoundTakesNothing", finding({}), 0, false, true, VK_RETURN,
                std::nullopt},
        KeyCase{"BrowseCancelledThenEnterTakesTheFirstCopy", finding(TwoCopies), 2, false, true, VK_RETURN,
                TwoCopies[0].folder}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(ChooserWindow, ListsEachCopyWithItsSaveFolderUnderACaptionOfItsOwn)
{
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = finding(TwoCopies);
    Win32ChooserWindow window(::GetModuleHandleW(nullptr), boxes, services);
    const HWND chooser = window.handle();
    const HWND list = ::GetDlgItem(chooser, Win32ChooserWindow::lstCopies);
    Player player(chooser, {{"the search's answer", [&] { return rowsOf(list) == 2; },
                             [&] { ::PostMessageW(chooser, WM_CLOSE, 0, 0); }}});
    window.choose();
    ASSERT_EQ(player.stuckAt(), "");

    EXPECT_EQ(textOf(chooser), L"Choose the game's folder");
    const wchar_t* const sources[] = {L"Steam", L"Installed programs"};
    for (int row = 0; row < 2; ++row) {
        // Widened character by character, which is right as long as the folders in TwoCopies are
        // plain ASCII.
        EXPECT_EQ(cellOf(list, row, 0), std::wstring(TwoCopies[row].folder.begin(), TwoCopies[row].folder.end()));
        EXPECT_EQ(cellOf(list, row, 1), sources[row]);
        EXPECT_EQ(cellOf(list, row, 2),
                  std::wstring(TwoCopies[row].saveFolder.begin(), TwoCopies[row].saveFolder.end()));
    }
    // Searching from -1 starts before the first row, so 0 means that row 0 is selected without the
    // player's doing.
    EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
    // The label that names the list for a screen reader comes right before
    // it, and the caption is the window's own.
    EXPECT_EQ(::GetWindow(list, GW_HWNDPREV), ::GetDlgItem(chooser, Win32ChooserWindow::lblCopies));
    EXPECT_EQ(textOf(::GetDlgItem(chooser, Win32ChooserWindow::lblCopies)),
              L"Copies of the game found on this computer:");
    // This test has no fixture to take the quit request back.
    dropQuitRequest();
}

} // namespace
