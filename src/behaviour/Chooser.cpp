#include "Chooser.h"

#include "ChooserWindowView.h"
#include "LibraryCheck.h"
#include "MessageBoxes.h"
#include "Placed.h"
#include "SourceLabel.h"
#include "UnexpectedFailure.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace {


std::atomic<int> searchesLeftRunning{0};


// Whether the two copies' saved games land in the same folder, both known:
// Windows, and Wine after it, finds a folder's name in any letter case.
bool sameSaveFolder(const gamesearch::GameCopy& one, const gamesearch::GameCopy& other)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return one.savePlace && other.savePlace && one.savePlace->size() == other.savePlace->size()
           && std::equal(one.savePlace->begin(), one.savePlace->end(), other.savePlace->begin(),
                         [&](char a, char b) { return lower(a) == lower(b); });
}

// 20000 as "20,000".
std::string withThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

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
    m_view.setWindowCaption(m_services.words.text("Choose the game's folder"));
    m_view.setOkEnabled(false);
    m_view.setStatus({});
    // The thread keeps what it needs by value: what it finds reaches the
    // window only through the window's thread, and only while the window is
    // there.
    m_searchEnd = std::make_shared<SearchEnd>();
    m_search = std::thread([find = m_services.findCopies, run = m_services.runOnWindowThread, stop = m_stop,
                            end = m_searchEnd, self = std::weak_ptr<TfrmChooser*>(m_self)] {
        runSearch(find, run, *stop, self);
        end->finish();
    });
}

void TfrmChooser::runSearch(const decltype(ChooserServices::findCopies)& find,
                            const decltype(ChooserServices::runOnWindowThread)& run, const std::atomic<bool>& stop,
                            const std::weak_ptr<TfrmChooser*>& self)
{
    const auto onWindow = [&run, &self](std::function<void(TfrmChooser&)> call) {
        if (!run)
            return;
        run([self, call = std::move(call)] {
            if (const std::shared_ptr<TfrmChooser*> form = self.lock()) {
                TfrmChooser& chooser = **form;
                runShowingFailures(chooser.m_boxes, [&chooser, &call] { call(chooser); });
            }
        });
    };
    gamesearch::SearchResult result;
    std::string failure;
    try {
        result = find(stop, [&onWindow](const gamesearch::GameCopy& copy) {
            onWindow([copy](TfrmChooser& chooser) { chooser.copyFound(copy); });
        });
    } catch (const std::exception& caught) {
        failure = caught.what();
    } catch (...) {
        failure = rules::untranslated("a failure it did not expect");
    }
    onWindow([result = std::move(result), failure](TfrmChooser& chooser) { chooser.searchFinished(result, failure); });
}

void TfrmChooser::tmrSlowTimer()
{
    if (!m_searchDone)
        m_view.setStatus(m_services.words.text("Looking for copies of the game on this computer..."));
}

void TfrmChooser::copyFound(const gamesearch::GameCopy& copy)
{
    m_copies.push_back(copy);
    // A copy that shares its save folder marks the one it shares it with,
    // which was listed before it came.
    for (std::size_t row = 0; row < m_copies.size(); ++row)
        if (row + 1 == m_copies.size() || sameSaveFolder(m_copies[row], copy))
            m_view.showCopy(row, rowOf(row));
    m_view.setOkEnabled(true);
}

ChooserRow TfrmChooser::rowOf(std::size_t row) const
{
    const gamesearch::GameCopy& copy = m_copies[row];
    const bool shared = std::any_of(m_copies.begin(), m_copies.end(), [&](const gamesearch::GameCopy& other) {
        return &other != &copy && sameSaveFolder(other, copy);
    });
    const rules::Words& words = m_services.words;
    // TRANSLATORS: %1$s is a save folder that another copy of the game
    // shares, as in "My Documents\GWX".
    return {copy.folder, sourceLabel(words, copy.source),
            shared ? rules::placed(words.text("%1$s (shared)"), {copy.saveFolder}) : copy.saveFolder};
}

void TfrmChooser::searchFinished(const gamesearch::SearchResult& result, const std::string& failure)
{
    m_searchDone = true;
    if (m_copies.empty())
        m_view.showNoCopies();
    const rules::Words& words = m_services.words;
    std::string status;
    // TRANSLATORS: %1$s is a folder, %2$s a number of folders; a space
    // ends the sentence, as another follows.
    for (const std::string& place : result.cutShort)
        status += rules::placed(words.plural("Part of %1$s was not searched: it holds more than %2$s folder. ",
                                             "Part of %1$s was not searched: it holds more than %2$s folders. ",
                                             result.folderLimit),
                                {place, withThousands(result.folderLimit)});
    // TRANSLATORS: %1$s is the reason; a space ends the sentence, as
    // another follows.
    if (!failure.empty())
        status += rules::placed(words.text("The search stopped early (%1$s). "), {words.text(failure.c_str())});
    if (!status.empty())
        status += words.text("Choose the game's folder with Browse... if it is not in the list.");
    else if (m_copies.empty())
        status = words.text("No copy of the game was found on this computer. Choose the game's folder, the one that "
                            "holds FileManager.dll, with Browse..., or press Cancel.");
    m_view.setStatus(status);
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
    const rules::Words& words = m_services.words;
    const ChooserWindowView::FolderChoice choice =
        m_view.pickFolder(words.text("Choose the game's folder, the one that holds FileManager.dll"));
    if (!choice.failure.empty()) {
        m_boxes.error(words.text("The folder picker could not be shown."), choice.failure);
        return;
    }
    if (!choice.folder)
        return;
    // A folder the main window would refuse is refused here with its box,
    // and the player chooses again rather than meet it after the chooser.
    const LibraryCheck library(*choice.folder, m_services.readFile, words);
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
