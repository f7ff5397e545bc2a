#include "Chooser.h"

#include "CopySearch.h"
#include "FakeChooserWindow.h"
#include "BaseFolders.h"
#include "LeftSearches.h"
#include "MadeUpHome.h"
#include "RecordingMessageBoxes.h"
#include "StuckFuseMount.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The real search over a made-up home whose Steam lists a library on a
// drive that never answers: the search enters it, since its type is a
// local disk's, and is stuck there. The chooser must still close at once,
// and leave the stuck thread behind.
TEST(StuckDrive, TheChooserClosesWhileTheSearchIsStuckInASteamLibrary)
{
    MadeUpHome home;
    home.folder("stuck");
    StuckFuseMount drive(home.at("stuck"));
    if (!drive.mounted())
        GTEST_SKIP() << drive.failure();
    home.steam(".local/share/Steam", {home.at("stuck")});
    platform::BaseFolders places = platform::baseFolders([&home](const std::string& name) { return home.environment(name); });
    places.otherHomes.clear();

    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = [places](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        const gamesearch::SearchSystem system;
        return gamesearch::CopySearch(system, stop, {}, found).search(places);
    };
    auto form = std::make_unique<TfrmChooser>(view, boxes, services);
    form->FormCreate();
    ASSERT_TRUE(drive.callArrived(std::chrono::seconds(10))) << "the search never entered the library's drive";

    form->btnCancelClick();
    form->FormClose();
    auto closing = std::async(std::launch::async, [&form] { form.reset(); });
    const bool closed = closing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(closed) << "the window waited for the search stuck in the drive";
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(TfrmChooser::SearchesLeftRunning(), closed ? 1 : 0);

    // Once the drive is gone for good, the search's call fails and its
    // thread, told to stop, ends.
    drive.letGo();
    closing.wait();
    EXPECT_TRUE(leftSearchesEnded());
}

} // namespace
