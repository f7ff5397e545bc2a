// The window lister against the real X server that DISPLAY names, with
// whatever window manager runs there: windows made by another program must
// come back as that program set their titles, each exactly once.

#include "ScopedDisplay.h"
#include "TitledWindowsClient.h"
#include "WindowTitles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Counting exact matches ignores other programs' windows, which may be open on the same display.
long timesListed(const std::vector<std::string>& titles, const std::string& title)
{
    return std::count(titles.begin(), titles.end(), title);
}

struct ListedCase {
    const char* name;
    std::vector<std::string> options; // for titled-windows
    std::string listed;               // the title as the lister must give it
    long times = 1;
    std::string notListed = {}; // a title that must not come back
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ListedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListedTitle : public testing::TestWithParam<ListedCase> {};

TEST_P(ListedTitle, ComesBackAsTheProgramSetIt)
{
    const ListedCase& c = GetParam();
    // The client stays alive to the end of the test, so its windows exist while the titles are
    // read.
    TitledWindowsClient client(c.options);
    const std::vector<std::string> titles = platform::topLevelWindowTitles();
    // An exact count also catches a window listed twice, say once for itself and once for its
    // frame.
    EXPECT_EQ(timesListed(titles, c.listed), c.times) << testing::PrintToString(titles);
    if (!c.notListed.empty()) {
        EXPECT_EQ(timesListed(titles, c.notListed), 0) << testing::PrintToString(titles);
    }
}

// UTF-8 takes two bytes for this letter and Windows-1252 one, E9, which is what the cases expect
// back.
const std::string e_acute = "\xC3\xA9";
const std::string gClef = "\xF0\x9D\x84\x9E"; // four bytes in UTF-8, no byte in Windows-1252

// Expected titles are in Windows-1252: the euro sign comes back as the byte 80, and each of the
// two Tokyo characters, which have no such byte, as one question mark. The four long titles are
// 200 characters each and are expected to stop at 143: 5 + 138, 5 + 138, 6 + 137 and 12 + 131. The
// cut counts characters after conversion, since the two-byte title takes 395 bytes in UTF-8 and
// the four-byte one 782, yet both keep 143.
INSTANTIATE_TEST_SUITE_P(
    TopLevelWindows, ListedTitle,
    testing::Values(
        ListedCase{"Mapped", {"--net-wm-name", "Mapped window", "--wm-name", "Mapped window"}, "Mapped window"},
        ListedCase{"Unmapped", {"--unmapped", "--net-wm-name", "Unmapped window"}, "Unmapped window"},
        ListedCase{"Minimized", {"--iconic", "--net-wm-name", "Minimized window"}, "Minimized window"},
        ListedCase{"ThreeAlike", {"--count", "3", "--net-wm-name", "One of three"}, "One of three", 3},
        ListedCase{"NetWmNameFromUtf8", {"--net-wm-name", "Caf" + e_acute + " window"}, "Caf\xE9 window"},
        ListedCase{"NetWmNameEuroSign", {"--net-wm-name", "Price \xE2\x82\xAC"}, "Price \x80"},
        ListedCase{"NetWmNameWithoutBytes", {"--net-wm-name", "Tokyo \xE6\x9D\xB1\xE4\xBA\xAC"}, "Tokyo ??"},
        ListedCase{"NetWmNameBeforeWmName",
                   {"--net-wm-name", "Net name wins", "--wm-name", "Legacy name loses"},
                   "Net name wins",
                   1,
                   "Legacy name loses"},
        ListedCase{"WmNameAlone", {"--wm-name", "Legacy name only"}, "Legacy name only"},
        ListedCase{"WmNameLatin1", {"--wm-name", "Legacy caf\xE9"}, "Legacy caf\xE9"},
        ListedCase{"WmNameAsUtf8String", {"--wm-name-utf8", "Toolkit caf" + e_acute}, "Toolkit caf\xE9"},
        ListedCase{"LongTitleCut",
                   {"--net-wm-name", "Long " + std::string(195, 'x')},
                   "Long " + std::string(138, 'x')},
        ListedCase{"LongTwoByteTitleCut",
                   {"--net-wm-name", "Wide " + repeated(e_acute, 195)},
                   "Wide " + std::string(138, '\xE9')},
        ListedCase{"LongFourByteTitleCut",
                   {"--net-wm-name", "Wider " + repeated(gClef, 194)},
                   "Wider " + std::string(137, '?')},
        ListedCase{"LongWmNameCut",
                   {"--wm-name", "Legacy long " + std::string(188, 'y')},
                   "Legacy long " + std::string(131, 'y')}),
    [](const testing::TestParamInfo<ListedCase>& info) { return std::string(info.param.name); });

// The same display's second screen, as DISPLAY would name it.
std::string secondScreen()
{
    const char* display = std::getenv("DISPLAY");
    std::string name = display ? display : "";
    const std::size_t colon = name.rfind(':');
    // Looks for the dot after the last colon, as a host name may hold dots: a.b:1.0 becomes a.b:1
    // and then a.b:1.1, and :0 becomes :0.1.
    const std::size_t dot = name.find('.', colon == std::string::npos ? 0 : colon);
    if (dot != std::string::npos)
        name.erase(dot);
    return name + ".1";
}

// Needs a server with at least two screens; on a display with one, the client exits without its
// ready line and the constructor throws.
TEST(WindowTitles, ListsWindowsOfEveryScreen)
{
    TitledWindowsClient client({"--net-wm-name", "On the second screen"}, secondScreen());
    EXPECT_EQ(timesListed(platform::topLevelWindowTitles(), "On the second screen"), 1);
}

// A display number that no server holds: no lock file, so no socket either.
std::string displayWithoutServer()
{
    // Tries numbers upward from 900 until neither file exists, so a display in use is passed over;
    // :900 is the answer when both are missing for 900.
    for (int number = 900;; ++number) {
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")
            && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
            return ":" + std::to_string(number);
    }
}

struct UnreachableCase {
    const char* name;
    // An empty optional unsets DISPLAY, while a string is set as it stands.
    std::optional<std::string> display;
};

void PrintTo(const UnreachableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnreachableDisplay : public testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableDisplay, ListsNothing)
{
    // Must outlive the call below; its destructor then gives later tests their display back.
    ScopedDisplay display(GetParam().display);
    EXPECT_TRUE(platform::topLevelWindowTitles().empty());
}

INSTANTIATE_TEST_SUITE_P(WindowTitles, UnreachableDisplay,
                         testing::Values(UnreachableCase{"Unset", std::nullopt},
                                         UnreachableCase{"NoServer", displayWithoutServer()},
                                         UnreachableCase{"Malformed", "not a display"}),
                         [](const testing::TestParamInfo<UnreachableCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
