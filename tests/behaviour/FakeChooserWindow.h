/*
 * Stands in for the chooser's window without drawing anything: calls that change the window are
 * kept in public fields for a test to read, and a folder request is answered with the choice the
 * test stored beforehand.
 */
#pragma once

#include "ChooserWindowView.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A window that records what it was told, and answers for the picker what
// the player picks.
class FakeChooserWindow : public ChooserWindowView {
public:
    std::vector<ChooserRow> rows;
    std::string status;
    bool okEnabled = true;
    bool closed = false;
    bool browseHasKeyboard = false;
    FolderChoice picks;
    std::vector<std::string> pickerTitles;

    void setWindowCaption(const std::string&) override {}
    void showCopy(std::size_t row, const ChooserRow& shown) override
    {
        // Rows must arrive without gaps: with two rows held, index 2 appends, 0 or 1 replaces, and
        // 3 fails the test and returns before the vector is touched.
        ASSERT_LE(row, rows.size()) << "a row shown beyond the end of the list";
        if (row == rows.size())
            rows.push_back(shown);
        else
            rows[row] = shown;
    }
    void showNoCopies() override { browseHasKeyboard = true; }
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
