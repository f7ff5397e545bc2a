#pragma once

#include "Chooser.h"
#include "ChooserWindowView.h"
#include "WindowThreadCalls.h"

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

// The chooser as Qt draws it: the controls of the layout, each event handed
// to the chooser's behaviour, TfrmChooser, which says what to show.
class QtChooserWindow : public QDialog, public ChooserWindowView {
    Q_OBJECT

public:
    QtChooserWindow(ChooserServices services, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~QtChooserWindow() override;

    // Shows the chooser modally; the game's folder taken once it has closed,
    // or nothing when the player gave up.
    std::optional<std::string> choose();

    const TfrmChooser& form() const { return m_form; }

    QLabel* lblCopies = nullptr;
    QTreeWidget* lstCopies = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // Fires once, SlowSearch after the window was made.
    QTimer* tmrSlow = nullptr;

    void setWindowCaption(const std::string& caption) override;
    void showCopy(std::size_t row, const ChooserRow& shown) override;
    void showNoCopies() override;
    std::optional<std::size_t> selectedCopy() const override;
    void setStatus(const std::string& text) override;
    void setOkEnabled(bool enabled) override;
    FolderChoice pickFolder(const std::string& title) override;
    void close() override;

    // Escape, Cancel, OK and the close box all end here.
    void done(int result) override;

private:
    void run(void (TfrmChooser::*handler)());

    WindowThreadCalls m_lateCalls;
    TfrmChooser m_form;
    MessageBoxes& m_boxes;
    bool m_closed = false;
};
