/*
 * Shows the dialog in which the user picks a game folder. Clicks, the timer and closing are passed
 * through run to TfrmChooser, which holds the answer; the overridden view methods fill the list,
 * set the status line and end the dialog. Calls from the search are queued to the window's thread
 * through m_lateCalls, which must be closed before the window is taken apart. choose shows the
 * dialog modally and then reads the answer from the form.
 */
#include "QtChooserWindow.h"

#include "ClassicFont.h"
#include "LayoutButton.h"
#include "LayoutRect.h"
#include "UnexpectedFailure.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

namespace places = layout::frmChooser;

} // namespace

// Members are initialised in the order the class declares them, so m_lateCalls must be declared
// before m_form, whose services are wrapped with it.
QtChooserWindow::QtChooserWindow(ChooserServices services, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent)
    // The search's answer runs on the window's thread once the window is
    // free; Qt drops what is still queued for it when it goes.
    , m_lateCalls([this](std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    })
    , m_form(*this, boxes, withCallsHandedOnBy(std::move(services), m_lateCalls))
    , m_boxes(boxes)
{
    setObjectName(QStringLiteral("frmChooser"));
    const auto text = [this](const char* english) { return QString::fromStdString(m_form.words().text(english)); };
    setFont(classicFont());
    setFixedSize(places::ClientWidth, places::ClientHeight);
    // Fixed border, no help button: the size the layout was made for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    lblCopies = new QLabel(text("&Copies of the game found on this computer:"), this);
    lblCopies->setGeometry(layoutRect(places::lblCopies));

    lstCopies = new QTreeWidget(this);
    lstCopies->setGeometry(layoutRect(places::lstCopies));
    lstCopies->setColumnCount(3);
    lstCopies->setHeaderLabels(
        {text("Game folder"), text("Found in"), text("Save folder")});
    lstCopies->setColumnWidth(0, places::FolderColumnWidth);
    lstCopies->setColumnWidth(1, places::SourceColumnWidth);
    lstCopies->setRootIsDecorated(false);
    lstCopies->setUniformRowHeights(true);
    lstCopies->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCopies->setAllColumnsShowFocus(true);
    // A long path keeps its end, the game's own folder, which tells copies
    // in look-alike prefixes apart; its tooltip shows it whole.
    lstCopies->setTextElideMode(Qt::ElideLeft);
    // The & in the caption gives the label a shortcut, Alt+C in English; the buddy is what the
    // shortcut moves the focus to.
    lblCopies->setBuddy(lstCopies);
    // Read by its label and by a name of its own where a screen reader asks
    // for one.
    lstCopies->setAccessibleName(text("Copies of the game found"));
    lstCopies->setAccessibleDescription(text("Each copy's folder, where it was found and the save folder its "
                                              "library names. Enter opens the one selected."));

    lblStatus = new QLabel(this);
    lblStatus->setGeometry(layoutRect(places::lblStatus));
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    btnBrowse = layoutButton(text("&Browse..."), this, places::btnBrowse);
    btnOK = layoutButton(text("OK"), this, places::btnOK);
    btnCancel = layoutButton(text("Cancel"), this, places::btnCancel);
    // Enter anywhere in the window takes the copy selected.
    btnOK->setDefault(true);
    setTabOrder(lstCopies, btnBrowse);
    setTabOrder(btnBrowse, btnOK);
    setTabOrder(btnOK, btnCancel);
    lstCopies->setFocus();

    connect(btnOK, &QPushButton::clicked, this, [this] { run(&TfrmChooser::btnOKClick); });
    connect(lstCopies, &QTreeWidget::itemDoubleClicked, this, [this] { run(&TfrmChooser::btnOKClick); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { run(&TfrmChooser::btnBrowseClick); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { run(&TfrmChooser::btnCancelClick); });

    tmrSlow = new QTimer(this);
    tmrSlow->setSingleShot(true);
    tmrSlow->setInterval(TfrmChooser::SlowSearch);
    connect(tmrSlow, &QTimer::timeout, this, [this] { run(&TfrmChooser::tmrSlowTimer); });

    // The form may call back into the view from here on, so every widget has to exist by now.
    run(&TfrmChooser::FormCreate);
    tmrSlow->start();
    // Centred after FormCreate, since a status line set there can change the window's height.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QtChooserWindow::~QtChooserWindow()
{
    // Before anything of the window goes: the search may be handing its
    // answer on right now.
    m_lateCalls.close();
}

std::optional<std::string> QtChooserWindow::choose()
{
    // The result code is not used: close() ends the dialog as accepted whatever led to it, so only
    // the form can tell what was chosen.
    exec();
    return m_form.ChosenFolder();
}

// The one way to the form's handlers, so that each runs inside runShowingFailures with the same
// message boxes.
void QtChooserWindow::run(void (TfrmChooser::*handler)())
{
    runShowingFailures(m_boxes, [this, handler] { (m_form.*handler)(); });
}

void QtChooserWindow::setWindowCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void QtChooserWindow::showCopy(std::size_t row, const ChooserRow& shown)
{
    const auto index = static_cast<int>(row);
    // An existing row is rewritten, and one past the end is appended. New rows must therefore come
    // in order: with two rows shown, row 2 becomes the third, but row 5 would land in that place
    // too.
    QTreeWidgetItem* item = lstCopies->topLevelItem(index);
    if (!item)
        item = new QTreeWidgetItem(lstCopies);
    const QString folder = QString::fromStdString(shown.folder);
    item->setText(0, folder);
    item->setToolTip(0, folder);
    item->setText(1, QString::fromStdString(shown.source));
    item->setText(2, QString::fromStdString(shown.saveFolder));
    // The first copy is selected as soon as it appears, so that OK has something to act on. Once a
    // second row exists, an update of row 0 leaves the user's selection alone.
    if (index == 0 && lstCopies->topLevelItemCount() == 1)
        lstCopies->setCurrentItem(item);
}

void QtChooserWindow::showNoCopies()
{
    btnBrowse->setFocus();
}

std::optional<std::size_t> QtChooserWindow::selectedCopy() const
{
    const QList<QTreeWidgetItem*> selected = lstCopies->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(lstCopies->indexOfTopLevelItem(selected.front()));
}

void QtChooserWindow::setStatus(const std::string& text)
{
    lblStatus->setText(QString::fromStdString(text));
    // The window grows for a line that names several places, within the
    // screen's room for it.
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // Title bar and borders, which setFixedSize does not count: of 1040 pixels available, a frame
    // of 30 leaves 1010 for the contents. Before the window is first shown this is 0.
    const int frame = frameGeometry().height() - geometry().height();
    const int room = screen ? screen->availableGeometry().height() - frame : places::ClientHeight;
    // The text is measured at the layout's width, not the label's present one, so the result does
    // not depend on earlier calls. The buttons' needs are passed along because translated captions
    // can be wider than the layout's buttons.
    const places::StatusPlaces placed =
        places::widenedButtons(places::placesForStatus(lblStatus->heightForWidth(places::lblStatus.width), room),
                               {buttonNeed(btnBrowse), buttonNeed(btnOK), buttonNeed(btnCancel)});
    setFixedSize(places::ClientWidth, placed.clientHeight);
    lstCopies->setGeometry(layoutRect(placed.lstCopies));
    lblStatus->setGeometry(layoutRect(placed.lblStatus));
    btnBrowse->setGeometry(layoutRect(placed.btnBrowse));
    btnOK->setGeometry(layoutRect(placed.btnOK));
    btnCancel->setGeometry(layoutRect(placed.btnCancel));
    // A window grown past the screen's lower edge moves up just far enough. bottom() is the last
    // row inside, hence the 1: with the screen ending at 1039 and a frame 800 high, the top goes
    // to 240. The screen's top is the limit, so that the title bar stays in reach.
    if (screen && frameGeometry().bottom() > screen->availableGeometry().bottom())
        move(x(), std::max(screen->availableGeometry().top(),
                           screen->availableGeometry().bottom() - frameGeometry().height() + 1));
}

void QtChooserWindow::setOkEnabled(bool enabled)
{
    btnOK->setEnabled(enabled);
}

ChooserWindowView::FolderChoice QtChooserWindow::pickFolder(const std::string& title)
{
    // The desktop's own picker, through its portal where one runs.
    const QString folder = QFileDialog::getExistingDirectory(this, QString::fromStdString(title), QDir::homePath());
    // Empty when the user cancels the picker.
    if (folder.isEmpty())
        return {};
    return {QDir::toNativeSeparators(folder).toStdString(), {}};
}

// Hides QWidget::close; accept leads on to done, where the form is told.
void QtChooserWindow::close()
{
    QDialog::accept();
}

// OK, Cancel, Escape and the title bar's close button all end here, so FormClose runs whichever
// way the window goes. The flag is set before the handler is called: should FormClose itself close
// the window, done is entered again but the handler is not.
void QtChooserWindow::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        run(&TfrmChooser::FormClose);
    }
    QDialog::done(result);
}
