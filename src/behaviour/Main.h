#pragma once

#include "MainServices.h"

#include <memory>
#include <string>
#include <vector>

class MainWindowView;
class MessageBoxes;

// What the main window does: it shows the save-folder name stored in the
// game library and lets the user change it. The window a toolkit draws calls
// these handlers on its events and is told through MainWindowView what to
// show.
class TfrmMain {
public:
    TfrmMain(MainWindowView& view, MessageBoxes& boxes, MainServices services = {});
    // Calls that come back later from other threads find the window by its
    // address, so it stays where it was made.
    TfrmMain(const TfrmMain&) = delete;
    TfrmMain& operator=(const TfrmMain&) = delete;

    // The library as last read, and after a Save as written.
    // The player's words, which the window's own controls are labelled in too.
    const rules::Words& words() const { return m_services.words; }

    const std::string& FileImage() const { return m_fileImage; }
    // The name last read from the image.
    const std::string& CurrentName() const { return m_currentName; }

    void FormCreate();
    // The game check, the library check and the load. Runs once, when the
    // window first shows; later calls do nothing.
    void FormActivate();
    // The window is closing, whichever way: from now on the program is
    // ending, and a box that opens closes again at once.
    void FormClose();
    void edtFNChange();
    void btnSaveClick();
    void btnReadmeClick();
    void btnCancelClick();
    void mnuExitClick();
    void mnuAboutClick();

private:
    bool IsGameRunning();
    bool EnumWindowsProc(const std::string& title, std::vector<std::string>& windowList);
    bool SaveFile(const std::string& data, const std::string& name);
    std::string ShowCurrentName(const std::string& data);
    void refuseEntry(const std::string& warning);
    void readmeNotOpened(const std::string& detail);

    MainWindowView& m_view;
    MessageBoxes& m_boxes;
    MainServices m_services;
    std::string m_fileImage;
    std::string m_currentName;
    // The name field as it is on disk, as last read or written, also by a
    // Save that wrote and then failed. The image differs from the file only
    // there, so the two together say what a Save must find on disk; anything
    // else there would be another program's change, which the Save would
    // undo.
    std::string m_fieldOnDisk;
    bool m_activated = false;
    // Lives as long as the window; a call that comes back on the window's
    // thread after the window has gone finds it empty.
    std::shared_ptr<TfrmMain*> m_self = std::make_shared<TfrmMain*>(this);
};
