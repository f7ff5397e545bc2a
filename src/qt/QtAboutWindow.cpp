#include "QtAboutWindow.h"

#include "ClassicFont.h"
#include "JpegDecoder.h"
#include "JpegPicture.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <optional>

namespace {

constexpr int ClientWidth = 216;
constexpr int ClientHeight = 129;
constexpr int LogoSide = 64;
constexpr int OkLeft = 80;

QLabel* makeLabel(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

} // namespace

QtAboutWindow::QtAboutWindow(MessageBoxes& boxes, AboutSources sources, QWidget* parent)
    : QDialog(parent)
    , m_form(*this, boxes, sources.versionFile)
    , m_logo(sources.logo)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFont(classicFont());
    // Fixed single border with a caption only: no caption buttons, no system
    // menu. On X11 the Motif hints then offer the window manager moving and
    // resizing alone, no closing, minimizing or maximizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ClientWidth, ClientHeight);

    // The picture's place now, from its header; the picture itself when the
    // window first shows, which most runs never ask for.
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, LogoSide, LogoSide);
    if (const std::optional<PictureSize> size = readJpegSize(m_logo))
        Image1->resize(static_cast<int>(size->width), static_cast<int>(size->height));

    lblTitle = makeLabel(this, 72, 16);
    lblVersion = makeLabel(this, 72, 40);
    lblCopyright = makeLabel(this, 8, 72);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(OkLeft, 96, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    m_form.FormCreate();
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
    setFixedSize(width, ClientHeight);
    btnOK->move(OkLeft + (width - ClientWidth) / 2, btnOK->y());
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
