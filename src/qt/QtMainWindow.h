#pragma once

#include "AutoSelectLineEdit.h"
#include "Main.h"
#include "MainWindowView.h"
#include "WindowThreadCalls.h"

#include <QMainWindow>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;

// The main window as Qt draws it: the controls of the layout, each event
// handed to the window's behaviour, TfrmMain, which says what to show.
class QtMainWindow : public QMainWindow, public MainWindowView {
    Q_OBJECT

public:
    QtMainWindow(MainServices services, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~QtMainWindow() override;

    // The window that Help > About shows modally.
    void setAboutWindow(QDialog* about) { m_about = about; }

    const TfrmMain& form() const { return m_form; }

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

    void setWindowCaption(const std::string& caption) override;
    std::string nameText() const override;
    void setNameText(const std::string& text) override;
    void setNameEnabled(bool enabled) override;
    void focusName() override;
    void setSaveEnabled(bool enabled) override;
    void setCurrentFolderCaption(const std::string& caption, Hint hint = {}) override;
    void close() override;
    void processPendingMessages() override;
    void showAbout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one of the behaviour's handlers, telling the user of a failure
    // that escapes it.
    void run(void (TfrmMain::*handler)());
    // Puts the controls and sizes the window for the room the texts need in
    // the window's font (MainPlaces.h).
    void placeControls();

    WindowThreadCalls m_lateCalls;
    TfrmMain m_form;
    MessageBoxes& m_boxes;
    QDialog* m_about = nullptr;
    Hint m_currentFolderHint;
    bool m_placed = false;
};
