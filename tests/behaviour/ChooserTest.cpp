#include "Chooser.h"

#include "ChooserWindowView.h"
#include "RecordingMessageBoxes.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using gamesearch::GameCopy;

const GameCopy Steam{"/steam/steamapps/common/Silent Hunter III", "My Documents\\SH3"};
const GameCopy Picked{"/elsewhere/SH3", "My Documents\\MOD"};

// A window that records what it was told, and answers for the picker what
// the player picks.
class FakeChooserWindow : public ChooserWindowView {
public:
    std::vector<GameCopy> rows;
    std::string status;
    bool okEnabled = true;
    bool closed = false;
    FolderChoice picks;
    std::vector<std::string> pickerTitles;

    void setWindowCaption(const std::string&) override {}
    void showCopies(const std::vector<GameCopy>& copies) override { rows = copies; }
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
    services.findCopies = [found = c.found](const std::atomic<bool>&) { return found; };
    services.copyInFolder = [](const std::string& folder) {
        return folder == Picked.folder ? std::optional<GameCopy>(Picked) : std::nullopt;
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    ASSERT_TRUE(windowThread.runNext()) << "the search never answered";
    EXPECT_EQ(view.rows, c.found);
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

TEST(Chooser, ASearchThatFailsSaysSoAndLeavesBrowse)
{
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    services.findCopies = [](const std::atomic<bool>&) -> std::vector<GameCopy> { throw std::bad_alloc(); };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    ASSERT_TRUE(windowThread.runNext());
    EXPECT_TRUE(view.rows.empty());
    EXPECT_FALSE(view.okEnabled);
    EXPECT_EQ(view.status.rfind("The search stopped early (", 0), 0U) << view.status;
}

} // namespace
