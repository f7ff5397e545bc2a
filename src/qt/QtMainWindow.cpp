#include "QtMainWindow.h"

#include "ApplicationTitle.h"
#include "ClassicFont.h"
#include "LayoutButton.h"
#include "LayoutRect.h"
#include "MainPlaces.h"
#include "Placed.h"
#include "UnexpectedFailure.h"
#include "WrappedLines.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

namespace {

namespace places = layout::frmMain;

// A label's text as it is drawn: a name is shown as it is, whatever markup it
// may look like.
void setLabelText(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->adjustSize();
}


void put(QWidget* control, const layout::Place& place)
{
    control->setGeometry(layoutRect(place));
}

} // namespace

QtMainWindow::QtMainWindow(MainServices services, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent)
    // A call queued to the window runs on its thread once the window is
    // free, guarded as a handler is; Qt drops what is still queued for it
    // when it goes.
    , m_lateCalls([this](std::function<void()> call) {
        QMetaObject::invokeMethod(
            this, [this, call = std::move(call)] { runShowingFailures(m_boxes, call); }, Qt::QueuedConnection);
    })
    , m_form(*this, boxes, withCallsHandedOnBy(std::move(services), m_lateCalls))
    , m_boxes(boxes)
{
    setObjectName(QStringLiteral("frmMain"));
    const rules::Words& words = m_form.words();
    const auto text = [&words](const char* english) { return QString::fromStdString(words.text(english)); };
    setFont(classicFont());
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));

    auto* client = new QWidget(this);
    client->setFixedSize(places::ClientWidth, places::ClientHeight);
    setCentralWidget(client);

    edtFN = new AutoSelectLineEdit(client);
    edtFN->setGeometry(layoutRect(places::edtFN));
    edtFN->setMaxLength(places::NameMaxLength);
    // First in the tab order, so the box has the keyboard as soon as the
    // window is active.
    edtFN->setFocus();

    Label2 = new QLabel(client);
    // Its tooltip's text is asked for when the tooltip is due.
    Label2->installEventFilter(this);
    setLabelText(Label2, QString::fromStdString(rules::placed(words.text("Current save folder: My Documents\\%1$s"), {"SH3"})));
    Label1 = new QLabel(client);
    // TRANSLATORS: the label before the box where the new save folder's name
    // is typed. "My Documents" is the folder as Windows in your language
    // names it.
    setLabelText(Label1, text("New save folder: My Documents\\"));
    // A screen reader reads the box by its label (the labelled-by relation),
    // and by a name of its own where it asks for one: the label's text ends
    // in a backslash that would be read out.
    Label1->setBuddy(edtFN);
    edtFN->setAccessibleName(text("New save folder in My Documents"));
    edtFN->setAccessibleDescription(
        text("One to three characters: the folder below My Documents where the game keeps its saves."));

    btnSave = layoutButton(text("Save"), client, places::btnSave);
    btnSave->setEnabled(false);
    btnReadme = layoutButton(text("Readme"), client, places::btnReadme);
    btnCancel = layoutButton(text("Cancel"), client, places::btnCancel);
    setTabOrder(edtFN, btnSave);
    setTabOrder(btnSave, btnReadme);
    setTabOrder(btnReadme, btnCancel);

    MainMenu = menuBar();
    mnuFile = MainMenu->addMenu(text("&File"));
    mnuExit = mnuFile->addAction(text("E&xit"));
    mnuHelp = MainMenu->addMenu(text("&Help"));
    mnuAbout = mnuHelp->addAction(text("&About"));

    connect(edtFN, &QLineEdit::textChanged, this, [this] { run(&TfrmMain::edtFNChange); });
    connect(btnSave, &QPushButton::clicked, this, [this] { run(&TfrmMain::btnSaveClick); });
    connect(btnReadme, &QPushButton::clicked, this, [this] { run(&TfrmMain::btnReadmeClick); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { run(&TfrmMain::btnCancelClick); });
    connect(mnuExit, &QAction::triggered, this, [this] { run(&TfrmMain::mnuExitClick); });
    connect(mnuAbout, &QAction::triggered, this, [this] { run(&TfrmMain::mnuAboutClick); });

    // Fixed single border: the size the layout was made for, nothing else.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    run(&TfrmMain::FormCreate);
    placeControls();
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QtMainWindow::~QtMainWindow()
{
    // Before anything of the window goes: a thread that answers late may be
    // handing a call on right now.
    m_lateCalls.close();
}

void QtMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Activation comes once the window is up; the behaviour runs it once.
    QTimer::singleShot(0, this, [this] { run(&TfrmMain::FormActivate); });
}

void QtMainWindow::closeEvent(QCloseEvent* event)
{
    run(&TfrmMain::FormClose);
    QMainWindow::closeEvent(event);
}

void QtMainWindow::run(void (TfrmMain::*handler)())
{
    // Qt cannot carry an exception out of an event; the handler's own end is
    // the place to tell the user.
    runShowingFailures(m_boxes, [this, handler] { (m_form.*handler)(); });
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
    setLabelText(Label2, QString::fromStdString(caption));
    m_currentFolderHint = std::move(hint);
    // Once the window is made, a caption that needs more room widens it.
    if (m_placed)
        placeControls();
}

void QtMainWindow::placeControls()
{
    MainPlaces::Needs needs;
    needs.currentFolder = Label2->width();
    needs.newFolder = Label1->width();
    needs.save = buttonNeed(btnSave);
    needs.readme = buttonNeed(btnReadme);
    needs.cancel = buttonNeed(btnCancel);
    // Qt's menu bar hides the titles it has no room for.
    needs.menuBar = MainMenu->sizeHint().width();
    const MainPlaces grown = MainPlaces::forNeeds(needs);
    const bool resized = !m_placed || centralWidget()->width() != grown.clientWidth;
    centralWidget()->setFixedSize(grown.clientWidth, grown.clientHeight);
    // A label keeps the height its text takes.
    Label2->move(grown.Label2.left, grown.Label2.top);
    Label1->move(grown.Label1.left, grown.Label1.top);
    put(edtFN, grown.edtFN);
    put(btnSave, grown.btnSave);
    put(btnReadme, grown.btnReadme);
    put(btnCancel, grown.btnCancel);
    m_placed = true;
    if (!resized)
        return;
    // Fixed anew for the new size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Label2 || event->type() != QEvent::ToolTip)
        return QMainWindow::eventFilter(watched, event);
    QString text;
    if (m_currentFolderHint)
        runShowingFailures(m_boxes, [this, &text] { text = QString::fromStdString(m_currentFolderHint()); });
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Broken as the Windows build breaks it, at a width that grows with the
    // screen's resolution where Qt does not scale for it itself.
    const QScreen* screen = Label2->screen();
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchX() : 96.0;
    const QStringList lines = wrappedLines(text, QToolTip::font(), places::HintMaxWidth * dotsPerInch / 96.0);
    // A tooltip guesses whether its text is markup; the hint holds a name
    // and a path, which are shown as they are, lines and spaces kept.
    QStringList escaped;
    for (const QString& line : lines)
        escaped.append(line.toHtmlEscaped());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       QStringLiteral("<p style='white-space:pre'>") + escaped.join(QStringLiteral("<br>"))
                           + QStringLiteral("</p>"),
                       Label2);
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
