#pragma once

#include "GameCopy.h"

#include <optional>
#include <string>
#include <vector>

// What the chooser's behaviour asks of the window a toolkit draws. Texts are
// UTF-8; places and sizes come from the layout table, as for the main
// window.
class ChooserWindowView {
public:
    virtual ~ChooserWindowView() = default;

    virtual void setWindowCaption(const std::string& caption) = 0;

    // The list, `lstCopies`: one row per copy, its folder and its save
    // folder, in the order given. The first row is selected and the list
    // takes the keyboard; an empty list leaves the keyboard to Browse.
    virtual void showCopies(const std::vector<gamesearch::GameCopy>& copies) = 0;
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
