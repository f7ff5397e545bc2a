#pragma once

#include "ChooserRow.h"
#include "ChooserServices.h"
#include "GameCopy.h"
#include "SearchResult.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ChooserWindowView;
class MessageBoxes;

// What the chooser does, the window that comes when Bunkwick is started
// where the game is not: it searches for the installed copies off the
// window's thread, lists them, and lets the player take one, or pick the
// game's folder, or give up. The window a toolkit draws calls these
// handlers on its events.
class TfrmChooser {
public:
    // After this long without an answer the window says it is still looking.
    static constexpr std::chrono::milliseconds SlowSearch{500};

    TfrmChooser(ChooserWindowView& view, MessageBoxes& boxes, ChooserServices services = {});
    // A search told to stop is given this long to end before its thread is
    // let go.
    static constexpr std::chrono::milliseconds StopGrace{50};

    // Stops the search, and waits for its thread, which looks at the stop
    // between folders, at most StopGrace: a thread stuck in a drive that does
    // not answer can neither be told to stop nor be joined, so it is let go
    // and keeps running with what it owns.
    ~TfrmChooser();
    TfrmChooser(const TfrmChooser&) = delete;
    TfrmChooser& operator=(const TfrmChooser&) = delete;

    // How many searches were let go and have not ended: the program ends
    // without waiting for them, and without the teardown at exit, which
    // they could still be using.
    static int SearchesLeftRunning();

    // The game's folder taken, once the window has closed; nothing when the
    // player gave up.
    const std::optional<std::string>& ChosenFolder() const { return m_chosen; }

    // The player's words, which the window's own controls are labelled in too.
    const rules::Words& words() const { return m_services.words; }

    // Sets the caption and starts the search.
    void FormCreate();
    // SlowSearch after FormCreate.
    void tmrSlowTimer();
    // Enter, OK, or a double click on a row.
    void btnOKClick();
    void btnBrowseClick();
    // Cancel and Escape.
    void btnCancelClick();
    // The window is closing, whichever way.
    void FormClose();

private:
    struct SearchEnd;

    // The search's thread: each copy found, and the search's end, go back
    // through the window's thread, to the window if it is still there.
    static void runSearch(const decltype(ChooserServices::findCopies)& find,
                          const decltype(ChooserServices::runOnWindowThread)& run, const std::atomic<bool>& stop,
                          const std::weak_ptr<TfrmChooser*>& self);
    void copyFound(const gamesearch::GameCopy& copy);
    ChooserRow rowOf(std::size_t row) const;
    void searchFinished(const gamesearch::SearchResult& result, const std::string& failure);

    ChooserWindowView& m_view;
    MessageBoxes& m_boxes;
    ChooserServices m_services;
    std::vector<gamesearch::GameCopy> m_copies;
    std::optional<std::string> m_chosen;
    bool m_searchDone = false;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<SearchEnd> m_searchEnd;
    std::thread m_search;
    // Lives as long as the window; the search's answer that comes back on
    // the window's thread after the window has gone finds it empty.
    std::shared_ptr<TfrmChooser*> m_self = std::make_shared<TfrmChooser*>(this);
};
