#pragma once

#include "AutoSelectLineEdit.h"
#include "MainServices.h"

#include <QMainWindow>
#include <string>
#include <vector>

class MessageBoxes;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The main window: shows the save-folder name stored in the game library
// and lets the user change it.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    TfrmMain(MainServices services, MessageBoxes& boxes, QWidget* parent = nullptr);

    // The library as last read, and after a Save as written.
    const std::string& FileImage() const { return m_fileImage; }
    // The name last read from the image.
    const std::string& CurrentName() const { return m_currentName; }

    AutoSelectLineEdit* edtFN = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnReadme = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // Runs once, when the window first shows: the game check, the library
    // check and the load.
    void FormActivate();
    void btnSaveClick();
    void btnReadmeClick();
    void btnCancelClick();
    void mnuExitClick();
    void mnuAboutClick();
    void edtFNChange();

    bool IsGameRunning();
    bool EnumWindowsProc(const std::string& title, std::vector<std::string>& windowList);
    bool FileExistsHere(const std::string& name) const;

    std::string LoadFile(const std::string& name);
    bool SaveFile(const std::string& data, const std::string& name);
    std::string ShowCurrentName(const std::string& data);
    void refuseEntry(const std::string& warning);
    void setCurrentFolderCaption(const QString& caption);

    MainServices m_services;
    MessageBoxes& m_boxes;
    std::string m_fileImage;
    std::string m_currentName;
    // The name field as it is on disk, as last read or written. The image
    // differs from the file only there, so the two together say what a Save
    // must find on disk; anything else there would be another program's
    // change, which the Save would undo.
    std::string m_fieldOnDisk;
    bool m_activated = false;
};
