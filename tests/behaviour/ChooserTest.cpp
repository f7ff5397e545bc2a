/*
 * Drives TfrmChooser through its search for copies of the game, the Browse picker and its closing,
 * with a fake window, recorded boxes and made-up searches. The search reports from a thread of its
 * own; what it reports is posted to a WindowThread queue, and the test runs those calls one by
 * one, so the rows and the status change at known points. A search that ends posts one call for
 * each copy and one more for its end. AnsweredChooser runs through all of that for the tests that
 * start from a finished search.
 */
#include "Chooser.h"

#include "ChooserWindowView.h"
#include "CurrentFolderGuard.h"
#include "FakeChooserWindow.h"
#include "FakeMainWindow.h"
#include "LeftSearches.h"
#include "LibraryImage.h"
#include "Main.h"
#include "MadeUpSearch.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using gamesearch::GameCopy;

using gamesearch::GameSource;

// Neither copy names the place its saves really lie in, so their rows are never marked as shared.
const GameCopy Steam{"/steam/steamapps/common/Silent Hunter III", "My Documents\\SH3", GameSource::Steam};
const GameCopy Wine{"/home/player/.wine/drive_c/Games/SH3", "My Documents\\GWX", GameSource::WinePrefix};

// The rows the two kinds of copies above show, none sharing its save folder.
std::vector<ChooserRow> rowsOf(const std::vector<GameCopy>& copies)
{
    // Knows two sources only: a copy from anything but Steam would be labelled as a Wine prefix.
    std::vector<ChooserRow> rows;
    for (const GameCopy& copy : copies)
        rows.push_back({copy.folder, copy.source == GameSource::Steam ? "Steam" : "Wine prefix", copy.saveFolder});
    return rows;
}

// The window's thread, as a queue the test runs when the search has answered.
class WindowThread {
public:
    // The returned function is called from the search's thread and keeps a pointer to this object,
    // so the WindowThread must outlive every search that may still post.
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
        // The condition is tested before each call and without the lock. If it holds already,
        // nothing is run and later calls stay in the queue; if no call comes within the deadline,
        // the result is false.
        while (!condition())
            if (!runNext())
                return false;
        return true;
    }
    // Runs the first call that comes, waiting for it with a deadline.
    bool runNext()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers a call posted before the wait began, whose notification nobody
        // heard, as well as spurious wake-ups.
        if (!m_arrived.wait_for(lock, std::chrono::seconds(10), [this] { return !m_calls.empty(); }))
            return false;
        std::function<void()> call = std::move(m_calls.front());
        // Taken from the front, so that calls run in the order they were posted: the copies first,
        // then the end.
        m_calls.erase(m_calls.begin());
        // Released before the call runs, because the call may post another one, and locking this
        // mutex twice on one thread would deadlock. The search can also go on posting meanwhile.
        lock.unlock();
        call();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::function<void()>> m_calls;
};

// The chooser with the search answered, as the player meets it before
// pressing Browse.
class AnsweredChooser {
public:
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;

    // The search and the queue in the services given are replaced, so a test passes only the other
    // services it cares about.
    explicit AnsweredChooser(ChooserServices services, std::vector<GameCopy> found = {Steam})
    {
        services.findCopies = finding(found);
        services.runOnWindowThread = m_windowThread.post();
        m_form = std::make_unique<TfrmChooser>(view, boxes, std::move(services));
        m_form->FormCreate();
        // Each copy found, then the search's end.
        m_answered = true;
        // One turn more than there are copies: with Steam alone, two calls are run. After a first
        // call that does not come, the && skips the remaining waits, so a silent search costs one
        // deadline and not several.
        for (std::size_t call = 0; call <= found.size(); ++call)
            m_answered = m_answered && m_windowThread.runNext();
    }
    // A constructor cannot use GoogleTest's ASSERT macros, so it keeps the outcome here and each
    // test asserts it before going on.
    bool answered() const { return m_answered; }
    TfrmChooser& form() { return *m_form; }

private:
    // Declared before the form and so destroyed after it: the form's search may post until the
    // form is gone.
    WindowThread m_windowThread;
    std::unique_ptr<TfrmChooser> m_form;
    bool m_answered = false;
};

TEST(ChooserBrowse, AGameFolderPickedIsTaken)
{
    TemporaryFolder game;
    game.write("FileManager.dll", makeLibraryImage("MOD"));
    AnsweredChooser chooser({});
    ASSERT_TRUE(chooser.answered()) << "the search never answered";
    // The folder picked, then the reason the picker could not be shown; an empty reason means that
    // it was.
    chooser.view.picks = {game.path(), {}};
    chooser.form().btnBrowseClick();
    EXPECT_EQ(chooser.view.pickerTitles.size(), 1U);
    EXPECT_EQ(chooser.form().ChosenFolder(), game.path());
    EXPECT_TRUE(chooser.view.closed);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(chooser.boxes.met.empty()) << chooser.boxes.met.front().text;
}

struct PickerCase {
    const char* name;
    ChooserWindowView::FolderChoice picks;
    // The box met, if any, and a part of its detail.
    const char* boxText;
    // Only a part, looked for anywhere in the box's detail, and not used when boxText is empty.
    const char* inDetail;
};

void PrintTo(const PickerCase& c, std::ostream* os)
{
    *os << c.name;
}

class PickerWithoutAFolder : public testing::TestWithParam<PickerCase> {};

// With no folder picked, whether cancelled or failed, the row found, the enabled OK and the open
// window must all remain; the two cases differ only in the box.
TEST_P(PickerWithoutAFolder, LeavesTheChooserAsItWas)
{
    const PickerCase& c = GetParam();
    AnsweredChooser chooser({});
    ASSERT_TRUE(chooser.answered()) << "the search never answered";
    chooser.view.picks = c.picks;
    chooser.form().btnBrowseClick();
    EXPECT_EQ(chooser.form().ChosenFolder(), std::nullopt);
    EXPECT_FALSE(chooser.view.closed);
    EXPECT_EQ(chooser.view.rows, rowsOf({Steam}));
    EXPECT_TRUE(chooser.view.okEnabled);
    // An empty text stands for no box at all. The test ends here then, as the checks below read
    // met[0].
    if (!*c.boxText) {
        EXPECT_TRUE(chooser.boxes.met.empty()) << chooser.boxes.met.front().text;
        return;
    }
    ASSERT_EQ(chooser.boxes.met.size(), 1U);
    EXPECT_EQ(chooser.boxes.met[0].text, c.boxText);
    EXPECT_NE(chooser.boxes.met[0].detail.find(c.inDetail), std::string::npos) << chooser.boxes.met[0].detail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickerWithoutAFolder,
    testing::Values(PickerCase{"ACancelledPickerChangesNothing", {std::nullopt, {}}, "", ""},
                    PickerCase{"APickerThatCannotShowSaysWhy", {std::nullopt, "ole32.dll could not be loaded."},
                               "The folder picker could not be shown.", "ole32.dll"}),
    [](const testing::TestParamInfo<PickerCase>& info) { return info.param.name; });

// A folder picked with Browse that a start in it would refuse.
struct RefusedFolderCase {
    const char* name;
    // A plain function pointer, so the lambdas of the cases can capture nothing and work on the
    // folder they are handed.
    void (*arrange)(const TemporaryFolder&);
    // What reading the library answers; nothing reads the made-up file.
    std::optional<platform::FileReadResult> read;
};

void PrintTo(const RefusedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

// The box a start in the folder shows first, less the line that says the
// program ends: Browse goes back to the chooser instead.
RecordingMessageBoxes::Box boxOfAStartIn(const TemporaryFolder& folder, const MainServices& services)
{
    // The form is given no folder and looks in the current one. The guard is declared first, so it
    // is destroyed last, after the form has gone.
    const CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    FakeMainWindow view;
    TfrmMain form(view, boxes, services);
    // The view and the form need each other: the form takes the view when it is made, so the view
    // can be given the form only afterwards, and before any handler runs.
    view.form = &form;
    form.FormCreate();
    form.FormActivate();
    if (boxes.met.empty())
        return {MessageBoxes::Kind::Plain, "no box at start", {}};
    RecordingMessageBoxes::Box box = boxes.met.front();
    const std::string exitLine = " \r\nBunkwick will now exit.";
    // The length is compared first, so a text that is nothing but the exit line is left whole
    // instead of becoming empty.
    if (box.text.size() > exitLine.size() && box.text.ends_with(exitLine))
        box.text.resize(box.text.size() - exitLine.size());
    return box;
}

class RefusedFolder : public testing::TestWithParam<RefusedFolderCase> {};

// The expected box is not written out here: it is taken from the main window's own start in the
// same folder, so the two windows cannot come to word a refusal differently without this test
// failing.
TEST_P(RefusedFolder, ShowsTheBoxAStartThereGivesAndStaysInTheChooser)
{
    TemporaryFolder folder;
    GetParam().arrange(folder);
    // One reader serves both the start and the chooser, so both meet the same failure. A case
    // without a prepared answer reads the real file in the temporary folder.
    const auto readFile = [](const std::string& path) {
        return GetParam().read ? *GetParam().read : platform::readWholeFile(path);
    };
    MainServices startServices;
    // One harmless title, and no library loaded elsewhere, keep the programs that happen to run on
    // the test's machine from changing the box.
    startServices.windowTitles = [] { return std::vector<std::string>{"Desktop"}; };
    startServices.loadedElsewhere = [](const std::string&) { return false; };
    startServices.readFile = readFile;
    // Made before the chooser exists; the current folder is changed only inside this call.
    const RecordingMessageBoxes::Box atStart = boxOfAStartIn(folder, startServices);

    ChooserServices services;
    services.readFile = readFile;
    AnsweredChooser chooser(services);
    ASSERT_TRUE(chooser.answered()) << "the search never answered";
    chooser.view.picks = {folder.path(), {}};
    chooser.form().btnBrowseClick();

    ASSERT_EQ(chooser.boxes.met.size(), 1U);
    EXPECT_EQ(chooser.boxes.met[0].kind, atStart.kind);
    EXPECT_EQ(chooser.boxes.met[0].text, atStart.text);
    EXPECT_EQ(chooser.boxes.met[0].detail, atStart.detail);
    EXPECT_EQ(chooser.form().ChosenFolder(), std::nullopt);
    EXPECT_FALSE(chooser.view.closed);

    // Back in the chooser, the copy found is still there to take.
    chooser.form().btnOKClick();
    // The test selects no row itself: the copy found was ready to be taken with OK, and the
    // refused folder has not displaced it.
    EXPECT_EQ(chooser.form().ChosenFolder(), Steam.folder);
}

using platform::FileReadResult;

// The prepared OpenFailed and ReadFailed answers give these failures with the same wording on
// every system, whatever rights the test runs with. In the other cases the folder's real content
// decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFolder,
    testing::Values(
        RefusedFolderCase{"NothingThere", [](const TemporaryFolder&) {}, std::nullopt},
        RefusedFolderCase{"OtherFilesOnly", [](const TemporaryFolder& f) { f.write("ReadMe.htm", "x"); }, std::nullopt},
        RefusedFolderCase{"TheLibraryAsAFolder", [](const TemporaryFolder& f) { f.makeFolder("FileManager.dll/in"); },
                          std::nullopt},
        RefusedFolderCase{"ALibraryTooShortForTheName",
                          [](const TemporaryFolder& f) { f.write("FileManager.dll", makeLibraryImage("", 30000)); },
                          std::nullopt},
        RefusedFolderCase{"ALibraryThatCannotBeOpened",
                          [](const TemporaryFolder& f) { f.write("FileManager.dll", makeLibraryImage("SH3"), 0); },
                          FileReadResult{FileReadResult::Status::OpenFailed, {}, "Permission denied"}},
        RefusedFolderCase{"ALibraryThatCannotBeReadWhole",
                          [](const TemporaryFolder& f) { f.write("FileManager.dll", makeLibraryImage("SH3")); },
                          FileReadResult{FileReadResult::Status::ReadFailed, {}, "Input/output error"}},
        RefusedFolderCase{"TheNameInLowerCase",
                          [](const TemporaryFolder& f) { f.write("filemanager.dll", makeLibraryImage("SH3")); },
                          std::nullopt},
        RefusedFolderCase{"TheNameInUpperCase",
                          [](const TemporaryFolder& f) { f.write("FILEMANAGER.DLL", makeLibraryImage("SH3")); },
                          std::nullopt}),
    [](const testing::TestParamInfo<RefusedFolderCase>& info) { return info.param.name; });

// The copy must be listed and OK enabled as soon as it is reported, before the search has ended.
TEST(Chooser, ACopyFoundIsTakenWhileTheSearchGoesOn)
{
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    WindowThread windowThread;
    ChooserServices services;
    // Finds one copy, then goes on until it is told to stop.
    services.findCopies = [](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        // Posts the copy to the queue from the search's thread. The call that runNext runs below
        // is this one, since the end is not posted while the loop goes on.
        found(Steam);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline ends the search even if the stop is never given, so that a failure does not
        // leave its thread spinning for good.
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
    // Also the suffix of the test's name, so it holds letters and digits only.
    const char* name;
    std::vector<GameCopy> found;
    // The places whose search stopped at the limit of folders; the status names each of them.
    std::vector<std::string> cutShort;
    // Thrown by the search after it has found its copies; empty for none.
    const char* failure;
    std::string status;
    // True in the cases that found nothing: with no row to take, the keyboard goes to Browse.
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
    // The case is captured by reference, and the search runs on another thread; GoogleTest keeps
    // the parameter for as long as the test runs.
    services.findCopies = [&c](const std::atomic<bool>& stop, const gamesearch::CopyFound& found) {
        // The copies are reported before the throw, so the failure comes with rows already in the
        // list. The exception is raised on the search's thread, and its text has to come back in
        // the status.
        const gamesearch::SearchResult result = finding(c.found, c.cutShort)(stop, found);
        if (*c.failure)
            throw std::runtime_error(c.failure);
        return result;
    };
    services.runOnWindowThread = windowThread.post();
    TfrmChooser form(view, boxes, services);
    form.FormCreate();
    // Waits for the status and not for a number of calls, so it serves a search that ends and one
    // that throws alike. The status stays empty while copies come in.
    ASSERT_TRUE(windowThread.runUntil([&] { return !view.status.empty(); })) << "the search never ended";

    EXPECT_EQ(view.rows, rowsOf(c.found));
    EXPECT_EQ(view.okEnabled, !c.found.empty());
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(view.browseHasKeyboard, c.browseHasKeyboard);
    EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text;
}

// Ends the status when a place was cut short or the search failed. A full search that finds
// nothing has its own sentence about Browse and does not use this one.
const char* const BrowseIfMissing = "Choose the game's folder with Browse... if it is not in the list.";

// A place cut short outweighs an empty list: in the case with /mnt/a and /mnt/b nothing is found,
// yet the status names both places and does not claim that there is no copy on the computer.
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

// No copy is reported before the throw, so the failure is the first call to reach the queue and
// one runNext is enough.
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
    // The text of bad_alloc differs between standard libraries, so only the beginning is compared:
    // rfind with position 0 matches nowhere but at the start.
    EXPECT_EQ(view.status.rfind("The search stopped early (", 0), 0U) << view.status;
}

// Copies found one by one, and the rows the list ends with.
struct RowsCase {
    const char* name;
    // The order matters: copies are reported in it, and the rows keep it.
    std::vector<GameCopy> found;
    std::vector<ChooserRow> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserRows : public testing::TestWithParam<RowsCase> {};

// Runs the calls of all the copies and of the end before it compares, so a row that a later copy
// changes is seen in its final form.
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

// Every copy shows the same save folder, so a row can be marked as shared only because of
// savePlace, the full path behind it. An empty savePlace means that the path is not known.
GameCopy copyOf(std::string folder, GameSource source, std::optional<std::string> savePlace)
{
    return {std::move(folder), "My Documents\\SH3", source, std::move(savePlace)};
}

const std::string WineSaves = "/home/player/.wine/drive_c/users/player/Documents/SH3";
// NUMBER is replaced by protonSaves, which gives each app its own prefix.
const std::string ProtonSaves = "/steam/steamapps/compatdata/NUMBER/pfx/drive_c/users/steamuser/Documents/SH3";

std::string protonSaves(const char* appId)
{
    std::string place = ProtonSaves;
    // The 6 is the length of the word NUMBER and not of the id, so ids of any length fit, such as
    // the seven digits of 2000000.
    return place.replace(place.find("NUMBER"), 6, appId);
}

// The shown name never decides: the two Proton copies both show My Documents\SH3 but lie in
// different prefixes, so they are not marked. Two unknown places do not count as equal either.
// When a second copy shares a place, the row already in the list has to change too, and Windows
// paths that differ only in letter case count as one place.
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

// A search stuck in a call that never returns, as one in a drive that is
// gone: it does not look at the stop until the test lets it go.
class StuckSearch {
public:
    // The search keeps a pointer to this object, which must outlive its thread. It can run once
    // only, as a second set_value on the same promise throws.
    MadeUpSearch find()
    {
        return [this](const std::atomic<bool>&, const gamesearch::CopyFound& found) {
            m_entered.set_value();
            m_release.wait();
            found(Steam);
            return gamesearch::SearchResult{{Steam}, {}, gamesearch::SearchLimits{}.foldersPerPlace};
        };
    }
    // To be called once: get_future throws the second time.
    bool entered() { return m_entered.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready; }
    void release() { m_releaser.set_value(); }

private:
    std::promise<void> m_entered;
    std::promise<void> m_releaser;
    // Made from m_releaser and so declared after it. If release comes before the search waits, the
    // wait returns at once.
    std::shared_future<void> m_release = m_releaser.get_future().share();
};

struct StuckCase {
    const char* name;
    // The handler the player's way of closing calls first; FormClose follows in the test for
    // either one.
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
    // Declared before the form, like the search, the view and the boxes, so that they are still
    // there when the calls left over are run.
    WindowThread windowThread;
    FakeChooserWindow view;
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = search.find();
    services.runOnWindowThread = windowThread.post();
    auto form = std::make_unique<TfrmChooser>(view, boxes, services);
    form->FormCreate();
    // Closing earlier might stop the search before it got stuck, and the test would then prove
    // nothing.
    ASSERT_TRUE(search.entered());

    ((*form).*GetParam().handler)();
    // For the close box the handler was FormClose already, so this case also calls it twice.
    form->FormClose();
    // The window goes as the player closes it, whatever the search is in.
    auto closing = std::async(std::launch::async, [&form] { form.reset(); });
    // The form is destroyed on another thread, so a destructor that waits for the search shows up
    // as a timeout instead of hanging the test.
    const bool closed = closing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Not an ASSERT: leaving here would skip the release, and the destructor of the future from
    // std::async would then wait for the stuck form without end.
    EXPECT_TRUE(closed) << "the window waited for the stuck search";
    // The count is static, and WinMain reads it to decide whether the process must end without its
    // usual teardown. A form that has not closed yet has left nothing running.
    EXPECT_EQ(TfrmChooser::SearchesLeftRunning(), closed ? 1 : 0);

    // Must come before closing.wait(), which could not return if the form were waiting for the
    // search.
    search.release();
    closing.wait();
    // The count is shared by all tests in the process; a search still counted here would spoil the
    // exact 1 the next case expects.
    EXPECT_TRUE(leftSearchesEnded());
    // The copy and the end that come after the window has gone find nothing
    // to fill.
    ASSERT_TRUE(windowThread.runNext());
    // The second of the two calls, the search's end. Both run after the form is gone, so they must
    // notice that and leave the view and the boxes alone.
    ASSERT_TRUE(windowThread.runNext());
    EXPECT_TRUE(view.rows.empty());
    EXPECT_TRUE(boxes.met.empty());
}

// Both ways out must behave alike, whether the player presses Cancel or closes the window itself.
INSTANTIATE_TEST_SUITE_P(Closings, ChooserOverStuckSearch,
                         testing::Values(StuckCase{"Cancel", &TfrmChooser::btnCancelClick},
                                         StuckCase{"CloseBoxOrEscape", &TfrmChooser::FormClose}),
                         [](const testing::TestParamInfo<StuckCase>& info) { return info.param.name; });

} // namespace
