#include "Chooser.h"

#include "ChooserWindowView.h"
#include "LibraryCheck.h"
#include "MessageBoxes.h"
#include "UnexpectedFailure.h"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace {

const std::string Caption = "Choose the game's folder";
const std::string Looking = "Looking for copies of the game on this computer...";
const std::string NothingFound = "No copy of the game was found on this computer. Choose the game's folder, the "
                                 "one that holds FileManager.dll, with Browse..., or press Cancel.";

std::atomic<int> searchesLeftRunning{0};

} // namespace

// Whether the search's thread has ended, and whether it was let go.
struct TfrmChooser::SearchEnd {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool letGo = false;

    void finish()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        if (letGo)
            --searchesLeftRunning;
        ended.notify_all();
    }
};

int TfrmChooser::SearchesLeftRunning()
{
    return searchesLeftRunning.load();
}

TfrmChooser::TfrmChooser(ChooserWindowView& view, MessageBoxes& boxes, ChooserServices services)
    : m_view(view)
    , m_boxes(boxes)
    , m_services(std::move(services))
{
}

TfrmChooser::~TfrmChooser()
{
    m_stop->store(true);
    if (!m_search.joinable())
        return;
    std::unique_lock<std::mutex> lock(m_searchEnd->mutex);
    if (m_searchEnd->ended.wait_for(lock, StopGrace, [this] { return m_searchEnd->done; })) {
        lock.unlock();
        m_search.join();
        return;
    }
    m_searchEnd->letGo = true;
    ++searchesLeftRunning;
    lock.unlock();
    m_search.detach();
}

void TfrmChooser::FormCreate()
{
    m_view.setWindowCaption(Caption);
    m_view.setOkEnabled(false);
    m_view.setStatus({});
    // The thread keeps what it needs by value: its answer reaches the window
    // only through the window's thread, and only while the window is there.
    m_searchEnd = std::make_shared<SearchEnd>();
    m_search = std::thread([find = m_services.findCopies, run = m_services.runOnWindowThread, stop = m_stop,
                            end = m_searchEnd, self = std::weak_ptr<TfrmChooser*>(m_self)] {
        runSearch(find, run, *stop, self);
        end->finish();
    });
}

void TfrmChooser::runSearch(const std::function<std::vector<gamesearch::GameCopy>(const std::atomic<bool>&)>& find,
                            const std::function<void(std::function<void()>)>& run, const std::atomic<bool>& stop,
                            const std::weak_ptr<TfrmChooser*>& self)
{
    std::vector<gamesearch::GameCopy> copies;
    std::string failure;
    try {
        copies = find(stop);
    } catch (const std::exception& caught) {
        failure = caught.what();
    } catch (...) {
        failure = "a failure it did not expect";
    }
    if (!run)
        return;
    run([self, copies = std::move(copies), failure]() mutable {
        if (const std::shared_ptr<TfrmChooser*> form = self.lock()) {
            TfrmChooser& chooser = **form;
            runShowingFailures(chooser.m_boxes,
                               [&chooser, &copies, &failure] { chooser.searchFinished(std::move(copies), failure); });
        }
    });
}

void TfrmChooser::tmrSlowTimer()
{
    if (!m_searchDone)
        m_view.setStatus(Looking);
}

void TfrmChooser::searchFinished(std::vector<gamesearch::GameCopy> copies, const std::string& failure)
{
    m_searchDone = true;
    m_copies = std::move(copies);
    m_view.showCopies(m_copies);
    m_view.setOkEnabled(!m_copies.empty());
    if (!failure.empty())
        m_view.setStatus("The search stopped early (" + failure + "). Choose the game's folder with Browse... if "
                         "it is not in the list.");
    else
        m_view.setStatus(m_copies.empty() ? NothingFound : std::string());
}

void TfrmChooser::btnOKClick()
{
    const std::optional<std::size_t> row = m_view.selectedCopy();
    if (!row || *row >= m_copies.size())
        return;
    m_chosen = m_copies[*row].folder;
    m_view.close();
}

void TfrmChooser::btnBrowseClick()
{
    const ChooserWindowView::FolderChoice choice = m_view.pickFolder("Choose the game's folder, the one that holds "
                                                                     "FileManager.dll");
    if (!choice.failure.empty()) {
        m_boxes.error("The folder picker could not be shown.", choice.failure);
        return;
    }
    if (!choice.folder)
        return;
    // A folder the main window would refuse is refused here with its box,
    // and the player chooses again rather than meet it after the chooser.
    const LibraryCheck library(*choice.folder, m_services.readFile);
    if (library.outcome() != LibraryCheck::Outcome::Loaded) {
        library.showRefusal(m_boxes);
        return;
    }
    m_chosen = *choice.folder;
    m_view.close();
}

void TfrmChooser::btnCancelClick()
{
    m_view.close();
}

void TfrmChooser::FormClose()
{
    m_stop->store(true);
}
