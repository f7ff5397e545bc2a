#pragma once

#include "ChooserWindowView.h"

#include <optional>
#include <string>
#include <vector>

// A window that records what it was told, and answers for the picker what
// the player picks.
class FakeChooserWindow : public ChooserWindowView {
public:
    std::vector<gamesearch::GameCopy> rows;
    std::string status;
    bool okEnabled = true;
    bool closed = false;
    FolderChoice picks;
    std::vector<std::string> pickerTitles;

    void setWindowCaption(const std::string&) override {}
    void showCopies(const std::vector<gamesearch::GameCopy>& copies) override { rows = copies; }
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
