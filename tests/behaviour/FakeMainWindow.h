#pragma once

#include "Main.h"
#include "MainWindowView.h"

#include <functional>
#include <string>
#include <utility>

// The main window with nothing drawn: it keeps what the behaviour tells it,
// and lets a test act as the user would.
class FakeMainWindow : public MainWindowView {
public:
    // The behaviour the window hands its events to; set before any event.
    TfrmMain* form = nullptr;

    std::string caption;
    std::string name;
    bool nameEnabled = true;
    bool nameFocused = false;
    // Disabled at start, as the layout has it.
    bool saveEnabled = false;
    std::string currentFolder = "Current save folder: My Documents\\SH3";
    MainWindowView::Hint hint;
    bool closed = false;
    int aboutShown = 0;
    // Runs at the next chance the behaviour gives waiting messages.
    std::function<void()> waitingMessage;

    // The user replaces the box's text.
    void type(const std::string& text)
    {
        nameFocused = true;
        setNameText(text);
    }
    // A disabled button cannot be pressed.
    void pressSave()
    {
        if (saveEnabled)
            form->btnSaveClick();
    }

    void setWindowCaption(const std::string& text) override { caption = text; }
    std::string nameText() const override { return name; }
    // As an edit box does, a change of the text, and only a change, runs the
    // change handler.
    void setNameText(const std::string& text) override
    {
        if (text == name)
            return;
        name = text;
        form->edtFNChange();
    }
    void setNameEnabled(bool enabled) override { nameEnabled = enabled; }
    void focusName() override { nameFocused = true; }
    void setSaveEnabled(bool enabled) override { saveEnabled = enabled; }
    void setCurrentFolderCaption(const std::string& text, Hint newHint = {}) override
    {
        currentFolder = text;
        hint = std::move(newHint);
    }
    // The hint as the user would see it now.
    std::string currentFolderHint() const { return hint ? hint() : std::string(); }
    void close() override
    {
        if (closed)
            return;
        closed = true;
        form->FormClose();
    }
    void processPendingMessages() override
    {
        if (waitingMessage)
            std::exchange(waitingMessage, {})();
    }
    void showAbout() override { ++aboutShown; }
};
