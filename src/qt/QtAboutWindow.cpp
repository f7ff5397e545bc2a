#include "QtAboutWindow.h"

#include "ClassicFont.h"
#include "JpegDecoder.h"
#include "JpegPicture.h"
#include "LayoutRect.h"
#include "UnexpectedFailure.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <optional>

namespace {

namespace places = layout::frmAbout;

QLabel* makeLabel(QWidget* parent, const layout::Place& place)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(place.left, place.top);
    return label;
}

} // namespace

QtAboutWindow::QtAboutWindow(MessageBoxes& boxes, AboutSources sources, QWidget* parent)
    : QDialog(parent)
    , m_form(*this, boxes, sources.versionFile, sources.words)
    , m_logo(sources.logo)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFont(classicFont());
    // Fixed single border with a caption only: no caption buttons, no system
    // menu. On X11 the Motif hints then offer the window manager moving and
    // resizing alone, no closing, minimizing or maximizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(places::ClientWidth, places::ClientHeight);

    // The picture's place now, from its header; the picture itself when the
    // window first shows, which most runs never ask for.
    Image1 = new QLabel(this);
    Image1->setGeometry(layoutRect(places::Image1));
    if (const std::optional<PictureSize> size = readJpegSize(m_logo))
        Image1->resize(static_cast<int>(size->width), static_cast<int>(size->height));

    lblTitle = makeLabel(this, places::lblTitle);
    lblVersion = makeLabel(this, places::lblVersion);
    lblCopyright = makeLabel(this, places::lblCopyright);

    btnOK = new QPushButton(QString::fromStdString(sources.words.text("OK")), this);
    btnOK->setGeometry(layoutRect(places::btnOK));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    runShowingFailures(boxes, [this] { m_form.FormCreate(); });
}

void QtAboutWindow::setWindowCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

int QtAboutWindow::clientWidth() const
{
    return width();
}

void QtAboutWindow::widenClient(int width)
{
    setFixedSize(width, places::ClientHeight);
    btnOK->move(places::okLeftFor(width), btnOK->y());
}

int QtAboutWindow::logoWidth() const
{
    return Image1->width();
}

int QtAboutWindow::setLabelCaption(Label label, const std::string& caption)
{
    QLabel* shown = labelOf(label);
    shown->setText(QString::fromStdString(caption));
    // Labels size themselves to their text.
    shown->adjustSize();
    return shown->width();
}

void QtAboutWindow::moveLabel(Label label, int left)
{
    QLabel* moved = labelOf(label);
    moved->move(left, moved->y());
}

QLabel* QtAboutWindow::labelOf(Label label) const
{
    switch (label) {
    case Label::Title:
        return lblTitle;
    case Label::Version:
        return lblVersion;
    case Label::Copyright:
        break;
    }
    return lblCopyright;
}

void QtAboutWindow::showEvent(QShowEvent* event)
{
    if (!m_logoDrawn) {
        m_logoDrawn = true;
        const QImage logo = decodeJpegPicture(m_logo);
        if (!logo.isNull())
            Image1->setPixmap(QPixmap::fromImage(logo));
    }
    QDialog::showEvent(event);
}

void QtAboutWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is not bound: only OK, or Enter pressing it, closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtAboutWindow::closeEvent(QCloseEvent* event)
{
    // The window asks for no close button, but some window managers (openbox
    // among them) draw one whatever a window asks. Rather than a button that
    // does nothing, a close request (that button, a shortcut, a task bar menu)
    // does what OK does.
    event->ignore();
    accept();
}
