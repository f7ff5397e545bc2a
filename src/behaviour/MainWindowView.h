#pragma once

#include <functional>
#include <string>

// What the main window's behaviour asks of the window a toolkit draws.
// Texts are UTF-8. Positions and sizes are those of the layout at 96 dots
// per inch; a front end scales them for its display.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual void setWindowCaption(const std::string& caption) = 0;

    // The name box, `edtFN`. Setting its text runs the box's change handler,
    // as typing does.
    virtual std::string nameText() const = 0;
    virtual void setNameText(const std::string& text) = 0;
    virtual void setNameEnabled(bool enabled) = 0;
    virtual void focusName() = 0;

    virtual void setSaveEnabled(bool enabled) = 0;

    // Says more of the upper label on demand (a tooltip): asked for its text
    // each time it is about to be shown, so that what it tells of the disk
    // is current and nothing is looked up for a hint nobody asks for. No
    // hint when empty.
    using Hint = std::function<std::string()>;

    // The upper label, `Label2`, and its hint.
    virtual void setCurrentFolderCaption(const std::string& caption, Hint hint = {}) = 0;

    // Closes the main window, which ends the program once control is back in
    // the message loop.
    virtual void close() = 0;

    // Lets the window messages that are waiting run, from inside a handler.
    virtual void processPendingMessages() = 0;

    // Shows the About window modally and returns when it has closed.
    virtual void showAbout() = 0;
};
