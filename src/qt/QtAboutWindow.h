#pragma once

#include "About.h"
#include "AboutSources.h"
#include "AboutWindowView.h"

#include <QDialog>
#include <span>

class MessageBoxes;
class QLabel;
class QPushButton;

// The About window as Qt draws it: the logo, the program's name, its
// version and its copyright line, which the window's behaviour, TfrmAbout,
// fills once when the window is made. OK closes it, and so does a close
// request from the desktop; Escape does not.
class QtAboutWindow : public QDialog, public AboutWindowView {
    Q_OBJECT

public:
    // Centred over the parent when shown.
    explicit QtAboutWindow(MessageBoxes& boxes, AboutSources sources = {}, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblTitle = nullptr;

    void setWindowCaption(const std::string& caption) override;
    int clientWidth() const override;
    void widenClient(int width) override;
    int logoWidth() const override;
    int setLabelCaption(Label label, const std::string& caption) override;
    void moveLabel(Label label, int left) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* labelOf(Label label) const;

    TfrmAbout m_form;
    // The logo as the program carries it, which must outlive the window.
    std::span<const unsigned char> m_logo;
    bool m_logoDrawn = false;
};
