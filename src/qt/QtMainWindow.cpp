#include "QtMainWindow.h"

#include "ApplicationTitle.h"
#include "ClassicFont.h"
#include "LeftToFit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace {

// Label positions as the layout gives them, and where each must end: Label1
// before the name box, Label2 inside the window. A font wider than the one
// the layout was drawn for moves a label left rather than under the box.
constexpr int Label1Left = 44;
constexpr int Label2Left = 28;
constexpr int ClientWidth = 270;
constexpr int ClientHeight = 112;

void placeLabel(QLabel* label, const QString& caption, int designLeft, int rightLimit)
{
    label->setText(caption);
    label->adjustSize();
    label->move(leftToFit(designLeft, rightLimit, label->width()), label->y());
}

QPushButton* makeButton(const QString& caption, QWidget* parent, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, 75, 25);
    button->setAutoDefault(false);
    return button;
}

// Qt's windows all live on the application's thread, where a queued call to
// the application object runs once the window is free.
MainServices answeringOnTheWindowsThread(MainServices services)
{
    services.runOnWindowThread = [](std::function<void()> call) {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
    };
    return services;
}

} // namespace

QtMainWindow::QtMainWindow(MainServices services, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent)
    , m_form(*this, boxes, answeringOnTheWindowsThread(std::move(services)))
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(classicFont());
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    edtFN = new AutoSelectLineEdit(client);
    edtFN->setGeometry(202, 41, 40, 21);
    edtFN->setMaxLength(3);
    // First in the tab order, so the box has the keyboard as soon as the
    // window is active.
    edtFN->setFocus();

    Label2 = new QLabel(client);
    Label2->move(Label2Left, 16);
    // Its tooltip's text is asked for when the tooltip is due.
    Label2->installEventFilter(this);
    setCurrentFolderCaption("Current save folder: My Documents\\SH3");
    Label1 = new QLabel(client);
    Label1->move(Label1Left, 43);
    placeLabel(Label1, QStringLiteral("New save folder: My Documents\\"), Label1Left, edtFN->x());

    btnSave = makeButton(QStringLiteral("Save"), client, 8, 80);
    btnSave->setEnabled(false);
    btnReadme = makeButton(QStringLiteral("Readme"), client, 96, 80);
    btnCancel = makeButton(QStringLiteral("Cancel"), client, 184, 80);
    setTabOrder(edtFN, btnSave);
    setTabOrder(btnSave, btnReadme);
    setTabOrder(btnReadme, btnCancel);

    MainMenu = menuBar();
    mnuFile = MainMenu->addMenu(QStringLiteral("&File"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuHelp = MainMenu->addMenu(QStringLiteral("&Help"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));

    connect(edtFN, &QLineEdit::textChanged, this, [this] { m_form.edtFNChange(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { m_form.btnSaveClick(); });
    connect(btnReadme, &QPushButton::clicked, this, [this] { m_form.btnReadmeClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_form.btnCancelClick(); });
    connect(mnuExit, &QAction::triggered, this, [this] { m_form.mnuExitClick(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { m_form.mnuAboutClick(); });

    // Fixed single border: the size the layout was made for, nothing else.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    m_form.FormCreate();
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void QtMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Activation comes once the window is up; the behaviour runs it once.
    QTimer::singleShot(0, this, [this] { m_form.FormActivate(); });
}

void QtMainWindow::closeEvent(QCloseEvent* event)
{
    m_form.FormClose();
    QMainWindow::closeEvent(event);
}

void QtMainWindow::setWindowCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string QtMainWindow::nameText() const
{
    return edtFN->text().toStdString();
}

void QtMainWindow::setNameText(const std::string& text)
{
    edtFN->setTextAsEntered(QString::fromStdString(text));
}

void QtMainWindow::setNameEnabled(bool enabled)
{
    edtFN->setEnabled(enabled);
}

void QtMainWindow::focusName()
{
    edtFN->setFocus();
}

void QtMainWindow::setSaveEnabled(bool enabled)
{
    btnSave->setEnabled(enabled);
}

void QtMainWindow::setCurrentFolderCaption(const std::string& caption, Hint hint)
{
    placeLabel(Label2, QString::fromStdString(caption), Label2Left, ClientWidth);
    m_currentFolderHint = std::move(hint);
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Label2 || event->type() != QEvent::ToolTip)
        return QMainWindow::eventFilter(watched, event);
    const QString text = m_currentFolderHint ? QString::fromStdString(m_currentFolderHint()) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, Label2);
    return true;
}

void QtMainWindow::close()
{
    QMainWindow::close();
}

void QtMainWindow::processPendingMessages()
{
    QCoreApplication::processEvents();
}

void QtMainWindow::showAbout()
{
    if (m_about)
        m_about->exec();
}
