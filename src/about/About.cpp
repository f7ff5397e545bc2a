#include "About.h"

#include "ApplicationTitle.h"
#include "ClassicFont.h"
#include "Cp1252Text.h"
#include "JpegPicture.h"
#include "VersionInfo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int clientWidth = 216;
constexpr int clientHeight = 129;
constexpr int logoSide = 64;
// Gap between the logo and the lines beside it.
constexpr int besideLogo = 10;

QLabel* makeLabel(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

// Labels size themselves to their text.
void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

} // namespace

TfrmAbout::TfrmAbout(MessageBoxes& boxes, AboutSources sources, QWidget* parent)
    : QDialog(parent)
    , m_boxes(boxes)
    , m_sources(std::move(sources))
{
    setObjectName(QStringLiteral("frmAbout"));
    setFont(classicFont());
    // Fixed single border with a caption only: no caption buttons, no system
    // menu. On X11 the Motif hints then offer the window manager moving and
    // resizing alone, no closing, minimizing or maximizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(clientWidth, clientHeight);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, logoSide, logoSide);
    const QImage logo = decodeJpegPicture(m_sources.logo);
    if (!logo.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(logo));
        Image1->resize(logo.size());
    }

    lblTitle = makeLabel(this, 72, 16);
    lblVersion = makeLabel(this, 72, 40);
    lblCopyright = makeLabel(this, 8, 72);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(80, 96, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TfrmAbout::FormCreate()
{
    const QString title = QString::fromLatin1(ApplicationTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    setCaption(lblTitle, title);
    lblTitle->move(Image1->width() + besideLogo, lblTitle->y());

    TVersionInfo versionInfo(m_boxes, m_sources.versionFile);
    QString version = QStringLiteral("Version: ") + fromCp1252(versionInfo.GetVersionString(3));
    if (versionInfo.GetFileFlag(1))
        version += QStringLiteral(" Beta");
    setCaption(lblVersion, version);
    lblVersion->move(Image1->width() + besideLogo, lblVersion->y());

    setCaption(lblCopyright, fromCp1252(versionInfo.GetVersionString(5)));
    // Centred, each half truncated toward zero; a line wider than the window
    // starts left of it and is cut on both sides.
    lblCopyright->move(width() / 2 - lblCopyright->width() / 2, lblCopyright->y());
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape is not bound: only OK, or Enter pressing it, closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::closeEvent(QCloseEvent* event)
{
    // The window asks for no close button, but some window managers (openbox
    // among them) draw one whatever a window asks. Rather than a button that
    // does nothing, a close request (that button, a shortcut, a task bar menu)
    // does what OK does.
    event->ignore();
    accept();
}
