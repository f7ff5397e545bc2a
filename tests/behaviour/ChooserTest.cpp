#include "Chooser.h"

#include "ChooserWindowView.h"
#include "MadeUpSearch.h"
#include "RecordingMessageBoxes.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using gamesearch::GameCopy;

using platform::GameSource;

const GameCopy Steam{"/steam/steamapps/common/Silent Hunter III", "My Documents\\SH3", GameSource::Steam};
const GameCopy Wine{"/home/player/.wine/drive_c/Games/SH3", "My Documents\\GWX", GameSource::WinePrefix};
const GameCopy Picked{"/elsewhere/SH3", "My Documents\\MOD"};

// The rows the two kinds of copies above show, none sharing its save folder.
std::vector<ChooserRow> rowsOf(const std::vector<GameCopy>& copies)
{
    std::vector<ChooserRow> rows;
    for (const GameCopy& copy : copies)
        rows.push_back({copy.folder, copy.source == GameSource::Steam ? "Steam" : "Wine prefix", copy.saveFolder});
    return rows;
}


// A window that records what it was told, and answers for the picker what
// the player picks.
class FakeChooserWindow : public ChooserWindowView {
public:
    std::vector<ChooserRow> rows;
    std::string status;
    bool okEnabled = true;
    bool closed = false;
    bool browseHasKeyboard = false;
    FolderChoice picks;
    std::vector<std::string> pickerTitles;

    void setWindowCaption(const std::string&) override {}
    void showCopy(std::size_t row, const ChooserRow& shown) override
    {
        ASSERT_LE(row, rows.size()) << "a row shown beyond the end of the list";
        if (row == rows.size())
            rows.push_back(shown);
        else
            rows[row] = shown;
    }
    void showNoCopies() override { browseHasKeyboard = true; }
    std::optional<std::size_t> selectedCopy() const override
    {
        return rows.empty() ? std::nullopt : std::optional<std::size_t>(0);
    }
    void setStatus(const std::string& text) override { status = text; }
    void setOkEnabled(bool enabled) override { okEnabled = enabled; }
    FolderChoice pickFolder(const std::string& title) override
    {
        pickerTitles.push_back(title);
        return picks;
    }
    void close() override { closed = true; }
};

// The window's thread, as a queue the test runs when the search has answered.
class WindowThread {
public:
    std::function<void(std::function<void()>)> post()
    {
        return [this](std::function<void()> call) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
            m_arrived.notify_all();
        };
    }
    // Runs the calls that come until the condition holds, each waited for
    // with a deadline.
    bool runUntil(const std::function<bool()>& condition)
    {
        while (!condition())
            if (!runNext())
                return false;
        return true;
    }
    // Runs the first call that comes, waiting for it with a deadline.
    bool runNext()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_arrived.wait_for(lock, std::chrono::seconds(10), [this] { return !m_calls.empty(); }))
            return false;
        std::function<void()> call = std::move(m_calls.front());
        m_calls.erase(m_calls.begin());
        lock.unlock();
        call();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::function<void()>> m_calls;
};

struct BrowseCase {
    const char* name;
    std::vector<GameCopy> found;
    ChooserWindowView::FolderChoice picks;
    std::optional<std::string> chosen;
    // The box met, if any, and a part of its detail.
    const char* boxText;
    const char* inDetail;
};

void PrintTo(const BrowseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserBrowse : public testing::TestWithParam<BrowseCase> {};

TEST_P(ChooserBrowse, TakesOnlyAFolderThatHoldsTheGame)
{
    const BrowseCase& c = GetParam();
    FakeChooserWindow view;
    view.picks = c.picks;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    services.findCopies = finding(c.found);
    services.copyInFolder = [](const std::string& folder) {
        return folder == Picked.folder ? std::optional<GameCopy>(Picked) : std::nullopt;
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    // Each copy found, then the search's end.
    for (std::size_t call = 0; call <= c.found.size(); ++call)
        ASSERT_TRUE(windowThread.runNext()) << "the search never answered";
    EXPECT_EQ(view.rows, rowsOf(c.found));
    EXPECT_EQ(view.okEnabled, !c.found.empty());

    form.btnBrowseClick();

    EXPECT_EQ(view.pickerTitles.size(), 1U);
    EXPECT_EQ(form.ChosenFolder(), c.chosen);
    EXPECT_EQ(view.closed, c.chosen.has_value());
    if (!*c.boxText) {
        EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text;
        return;
    }
    ASSERT_EQ(boxes.met.size(), 1U);
    EXPECT_EQ(boxes.met[0].text, c.boxText);
    EXPECT_NE(boxes.met[0].detail.find(c.inDetail), std::string::npos) << boxes.met[0].detail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserBrowse,
    testing::Values(
        BrowseCase{"AGameFolderPickedIsTaken", {Steam}, {Picked.folder, {}}, Picked.folder, "", ""},
        BrowseCase{"AFolderWithoutTheGameSaysSoAndStays", {}, {"/home/player/Music", {}}, std::nullopt,
                   "FileManager.dll not found in the folder chosen.", "this folder:\n/home/player/Music\n"},
        BrowseCase{"ACancelledPickerChangesNothing", {Steam}, {std::nullopt, {}}, std::nullopt, "", ""},
        BrowseCase{"APickerThatCannotShowSaysWhy", {Steam}, {std::nullopt, "ole32.dll could not be loaded."},
                   std::nullopt, "The folder picker could not be shown.", "ole32.dll"}),
    [](const testing::TestParamInfo<BrowseCase>& info) { return info.param.name; });

TEST(Chooser, ACopyFoundIsTakenWhileTheSearchGoesOn)
{
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    // Finds one copy, then goes on until it is told to stop.
    services.findCopies = [](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        found(Steam);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stop && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return gamesearch::SearchResult{{Steam}, {}, 20000};
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    ASSERT_TRUE(windowThread.runNext()) << "the copy found never reached the window";
    EXPECT_EQ(view.rows, rowsOf({Steam}));
    EXPECT_TRUE(view.okEnabled);

    form.btnOKClick();

    EXPECT_EQ(form.ChosenFolder(), Steam.folder);
    EXPECT_TRUE(view.closed);
}

// How a search ends, and what the window says after it.
struct EndCase {
    const char* name;
    std::vector<GameCopy> found;
    std::vector<std::string> cutShort;
    // Thrown by the search after it has found its copies; empty for none.
    const char* failure;
    std::string status;
    bool browseHasKeyboard;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserSearchEnd : public testing::TestWithParam<EndCase> {};

TEST_P(ChooserSearchEnd, KeepsTheCopiesFoundAndSaysWhatWasLeftOut)
{
    const EndCase& c = GetParam();
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    services.findCopies = [&c](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        const gamesearch::SearchResult result = finding(c.found, c.cutShort)(stop, found);
        if (*c.failure)
            throw std::runtime_error(c.failure);
        return result;
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    ASSERT_TRUE(windowThread.runUntil([&] { return !view.status.empty(); })) << "the search never ended";

    EXPECT_EQ(view.rows, rowsOf(c.found));
    EXPECT_EQ(view.okEnabled, !c.found.empty());
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(view.browseHasKeyboard, c.browseHasKeyboard);
    EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text;
}

const char* const BrowseIfMissing = "Choose the game's folder with Browse... if it is not in the list.";

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserSearchEnd,
    testing::Values(
        EndCase{"NothingFoundSaysSoAndLeavesBrowse", {}, {}, "",
                "No copy of the game was found on this computer. Choose the game's folder, the one that holds "
                "FileManager.dll, with Browse..., or press Cancel.",
                true},
        EndCase{"APlaceCutShortIsNamedBesideTheCopiesFound",
                {Steam, Wine},
                {"/home/player/.wine/drive_c/Program Files (x86)"},
                "",
                std::string("Part of /home/player/.wine/drive_c/Program Files (x86) was not searched: it holds more "
                            "than 20,000 folders. ")
                    + BrowseIfMissing,
                false},
        EndCase{"EachPlaceCutShortIsNamed",
                {},
                {"/mnt/a", "/mnt/b"},
                "",
                std::string("Part of /mnt/a was not searched: it holds more than 20,000 folders. Part of /mnt/b was "
                            "not searched: it holds more than 20,000 folders. ")
                    + BrowseIfMissing,
                true},
        EndCase{"AFailureKeepsTheCopiesFoundBeforeIt", {Steam}, {}, "Input/output error",
                std::string("The search stopped early (Input/output error). ") + BrowseIfMissing, false}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(Chooser, ASearchThatFailsAtOnceSaysSoAndLeavesBrowse)
{
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    services.findCopies = [](const std::atomic<bool>&, const gamesearch::CopyFound&) -> gamesearch::SearchResult {
        throw std::bad_alloc();
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    ASSERT_TRUE(windowThread.runNext());
    EXPECT_TRUE(view.rows.empty());
    EXPECT_FALSE(view.okEnabled);
    EXPECT_TRUE(view.browseHasKeyboard);
    EXPECT_EQ(view.status.rfind("The search stopped early (", 0), 0U) << view.status;
}

// Copies found one by one, and the rows the list ends with.
struct RowsCase {
    const char* name;
    std::vector<GameCopy> found;
    std::vector<ChooserRow> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserRows : public testing::TestWithParam<RowsCase> {};

TEST_P(ChooserRows, SayWhereEachCopyCameFromAndWhichShareTheirSaveFolder)
{
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    services.findCopies = finding(GetParam().found);
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    for (std::size_t call = 0; call <= GetParam().found.size(); ++call)
        ASSERT_TRUE(windowThread.runNext()) << "the search never answered";
    EXPECT_EQ(view.rows, GetParam().rows);
}

GameCopy copyOf(std::string folder, GameSource source, std::optional<std::string> savePlace)
{
    return {std::move(folder), "My Documents\\SH3", source, std::move(savePlace)};
}

const std::string WineSaves = "/home/player/.wine/drive_c/users/player/Documents/SH3";
const std::string ProtonSaves = "/steam/steamapps/compatdata/NUMBER/pfx/drive_c/users/steamuser/Documents/SH3";

std::string protonSaves(const char* appId)
{
    std::string place = ProtonSaves;
    return place.replace(place.find("NUMBER"), 6, appId);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserRows,
    testing::Values(
        RowsCase{"EachStoreByItsName",
                 {copyOf("/a", GameSource::Steam, {}), copyOf("/b", GameSource::SteamFlatpak, {}),
                  copyOf("/c", GameSource::SteamSnap, {}), copyOf("/d", GameSource::Lutris, {}),
                  copyOf("/e", GameSource::Bottles, {}), copyOf("/f", GameSource::Heroic, {}),
                  copyOf("/g", GameSource::WinePrefix, {}), copyOf("C:\\h", GameSource::Gog, {}),
                  copyOf("C:\\i", GameSource::InstalledPrograms, {}), copyOf("C:\\j", GameSource::ProgramFiles, {})},
                 {{"/a", "Steam", "My Documents\\SH3"},
                  {"/b", "Steam (Flatpak)", "My Documents\\SH3"},
                  {"/c", "Steam (Snap)", "My Documents\\SH3"},
                  {"/d", "Lutris", "My Documents\\SH3"},
                  {"/e", "Bottles", "My Documents\\SH3"},
                  {"/f", "Heroic", "My Documents\\SH3"},
                  {"/g", "Wine prefix", "My Documents\\SH3"},
                  {"C:\\h", "GOG", "My Documents\\SH3"},
                  {"C:\\i", "Installed programs", "My Documents\\SH3"},
                  {"C:\\j", "Program Files", "My Documents\\SH3"}}},
        RowsCase{"TwoCopiesInOnePrefixShareAndTheFirstIsMarkedWhenTheSecondComes",
                 {copyOf("/p/SH3", GameSource::WinePrefix, WineSaves),
                  copyOf("/p/GWX", GameSource::WinePrefix, WineSaves)},
                 {{"/p/SH3", "Wine prefix", "My Documents\\SH3 (shared)"},
                  {"/p/GWX", "Wine prefix", "My Documents\\SH3 (shared)"}}},
        RowsCase{"ProtonCopiesWithTheirOwnPrefixesDoNotShare",
                 {copyOf("/s/SH3", GameSource::Steam, protonSaves("228280")),
                  copyOf("/s/GWX", GameSource::Steam, protonSaves("2000000"))},
                 {{"/s/SH3", "Steam", "My Documents\\SH3"}, {"/s/GWX", "Steam", "My Documents\\SH3"}}},
        RowsCase{"WindowsFoldersInOtherLetterCaseShare",
                 {copyOf("C:\\Games\\SH3", GameSource::Gog, "C:\\Users\\Player\\Documents\\SH3"),
                  copyOf("D:\\SH3", GameSource::ProgramFiles, "c:\\users\\player\\documents\\sh3")},
                 {{"C:\\Games\\SH3", "GOG", "My Documents\\SH3 (shared)"},
                  {"D:\\SH3", "Program Files", "My Documents\\SH3 (shared)"}}},
        RowsCase{"AnUnknownSaveFolderIsNeverMarked",
                 {copyOf("/x", GameSource::Lutris, {}), copyOf("/y", GameSource::Bottles, {}),
                  copyOf("/z", GameSource::WinePrefix, WineSaves)},
                 {{"/x", "Lutris", "My Documents\\SH3"},
                  {"/y", "Bottles", "My Documents\\SH3"},
                  {"/z", "Wine prefix", "My Documents\\SH3"}}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

} // namespace
