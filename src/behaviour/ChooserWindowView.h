#pragma once

#include "ChooserRow.h"

#include <cstddef>
#include <optional>
#include <string>

// What the chooser's behaviour asks of the window a toolkit draws. Texts are
// UTF-8; places and sizes come from the layout table, as for the main
// window.
class ChooserWindowView {
public:
    virtual ~ChooserWindowView() = default;

    virtual void setWindowCaption(const std::string& caption) = 0;

    // Row `row` of the list, `lstCopies`: a new row at the end when `row` is
    // the number of rows, else the row there shown anew. A folder too long
    // for its column keeps its own name in view, and shows whole in a tip. The first row is
    // selected as it comes, so that Enter takes it while the search goes on.
    virtual void showCopy(std::size_t row, const ChooserRow& shown) = 0;
    // The search found nothing: the keyboard goes to Browse.
    virtual void showNoCopies() = 0;
    // The row selected, or nothing.
    virtual std::optional<std::size_t> selectedCopy() const = 0;

    // The line under the list, `lblStatus`: what the search is doing, or
    // that it found nothing. Empty hides it.
    virtual void setStatus(const std::string& text) = 0;
    virtual void setOkEnabled(bool enabled) = 0;

    // The system's folder picker, over the chooser.
    struct FolderChoice {
        // Nothing when the player cancelled it.
        std::optional<std::string> folder;
        // Why the picker could not be shown, when it could not; then the
        // folder is nothing.
        std::string failure;
    };
    virtual FolderChoice pickFolder(const std::string& title) = 0;

    // Closes the chooser, which runs FormClose.
    virtual void close() = 0;
};
