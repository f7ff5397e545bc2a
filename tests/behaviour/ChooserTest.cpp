#include "Chooser.h"

#include "FakeChooserWindow.h"
#include "LeftSearches.h"
#include "RecordingMessageBoxes.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace {

using gamesearch::GameCopy;

const GameCopy Steam{"/steam/steamapps/common/Silent Hunter III", "My Documents\\SH3"};
const GameCopy Picked{"/elsewhere/SH3", "My Documents\\MOD"};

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

// A search stuck in a call that never returns, as one in a drive that is
// gone: it does not look at the stop until the test lets it go.
class StuckSearch {
public:
    std::function<std::vector<GameCopy>(const std::atomic<bool>&)> find()
    {
        return [this](const std::atomic<bool>&) {
            m_entered.set_value();
            m_release.wait();
            return std::vector<GameCopy>{Steam};
        };
    }
    bool entered() { return m_entered.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready; }
    void release() { m_releaser.set_value(); }

private:
    std::promise<void> m_entered;
    std::promise<void> m_releaser;
    std::shared_future<void> m_release = m_releaser.get_future().share();
};

struct StuckCase {
    const char* name;
    void (TfrmChooser::*handler)();
};

void PrintTo(const StuckCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserOverStuckSearch : public testing::TestWithParam<StuckCase> {};

TEST_P(ChooserOverStuckSearch, ClosesWithoutWaitingForTheSearch)
{
    // Outlive the search's thread, which still posts its answer once let go.
    StuckSearch search;
    WindowThread windowThread;
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = search.find();
    services.runOnWindowThread = windowThread.post();
    auto form = std::make_unique<TfrmChooser>(view, boxes, services);
    form->FormCreate();
    ASSERT_TRUE(search.entered());

    ((*form).*GetParam().handler)();
    form->FormClose();
    // The window goes as the player closes it, whatever the search is in.
    auto closing = std::async(std::launch::async, [&form] { form.reset(); });
    const bool closed = closing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(closed) << "the window waited for the stuck search";
    EXPECT_EQ(TfrmChooser::SearchesLeftRunning(), closed ? 1 : 0);

    search.release();
    closing.wait();
    EXPECT_TRUE(leftSearchesEnded());
    // The answer that comes after the window has gone finds nothing to fill.
    ASSERT_TRUE(windowThread.runNext());
    EXPECT_TRUE(view.rows.empty());
    EXPECT_TRUE(boxes.met.empty());
}

INSTANTIATE_TEST_SUITE_P(Closings, ChooserOverStuckSearch,
                         testing::Values(StuckCase{"Cancel", &TfrmChooser::btnCancelClick},
                                         StuckCase{"CloseBoxOrEscape", &TfrmChooser::FormClose}),
                         [](const testing::TestParamInfo<StuckCase>& info) { return info.param.name; });

} // namespace
