/*
 * Compares the platform's list of top-level window titles with windows that a helper program makes
 * and with a direct walk of the desktop's stack. The helper prints "ready" only once its windows
 * exist, so that line must be read before the titles are listed. Closing its input ends it, and
 * its windows go with it.
 */
#include "ChildProgram.h"
#include "WindowTitles.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

bool listed(const std::vector<std::string>& titles, const std::string& title)
{
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

TEST(WindowTitles, ListsAnotherProgramsWindowsShownOrNotCutTo143Bytes)
{
    // 18 characters and 200 more make 218, so the cut to 143 keeps 125 of the x's.
    const std::string longTitle = "Silent Hunter III " + std::string(200, 'x');
    ChildProgram windows(TITLED_WINDOWS_PROGRAM, {"Bunkwick titles one", "Caf\xE9 " + std::string("two"), longTitle,
                                                  "Bunkwick titles hidden"});
    ASSERT_EQ(windows.nextLine(), "ready");
    const std::vector<std::string> titles = platform::topLevelWindowTitles();
    EXPECT_TRUE(listed(titles, "Bunkwick titles one"));
    EXPECT_TRUE(listed(titles, "Caf\xE9 two")) << "titles come in the ANSI code page";
    EXPECT_TRUE(listed(titles, longTitle.substr(0, 143)));
    EXPECT_TRUE(listed(titles, "Bunkwick titles hidden"));
    windows.closeInput();
    ASSERT_EQ(windows.waitForExit(), 0u);
    EXPECT_FALSE(listed(platform::topLevelWindowTitles(), "Bunkwick titles one")) << "gone with its program";
}

TEST(WindowTitles, ComeFromTheTopWindowDown)
{
    ChildProgram windows(TITLED_WINDOWS_PROGRAM, {"Bunkwick order one", "Bunkwick order two"});
    ASSERT_EQ(windows.nextLine(), "ready");
    // The same windows walked one by one from the top of the desktop's stack.
    std::vector<std::string> stacked;
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        std::array<char, 145> title{};
        // A size of 144 includes the closing zero, so at most 143 bytes come back, the same cut as
        // in the list. A window without a title adds an empty string.
        stacked.emplace_back(title.data(), static_cast<std::size_t>(::GetWindowTextA(window, title.data(), 144)));
    }
    EXPECT_EQ(platform::topLevelWindowTitles(), stacked);
    EXPECT_TRUE(listed(stacked, "Bunkwick order one"));
}

} // namespace
