#pragma once

#include "AboutSources.h"

#include <QDialog>

class MessageBoxes;
class QLabel;
class QPushButton;

// The About window: the logo, the program's name, its version and its
// copyright line, filled once when the window is made. OK closes it, and so
// does a close request from the desktop; Escape does not.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    // Centred over the parent when shown.
    explicit TfrmAbout(MessageBoxes& boxes, AboutSources sources = {}, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblTitle = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    MessageBoxes& m_boxes;
    AboutSources m_sources;
};
