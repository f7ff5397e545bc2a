#include "ChildProgram.h"
#include "WindowTitles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool listed(const std::vector<std::string>& titles, const std::string& title)
{
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

TEST(WindowTitles, ListsAnotherProgramsWindowsShownOrNotCutTo143Bytes)
{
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

} // namespace
