#include "Main.h"

#include "ApplicationTitle.h"
#include "ClassGetFileInfo.h"
#include "ClassicFont.h"
#include "Cp1252Text.h"
#include "GameTitle.h"
#include "MessageBoxes.h"
#include "NameField.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

const std::string LibraryName = "FileManager.dll";
const QString CurrentFolderCaption = QStringLiteral("Current save folder: My Documents\\");

QString exitNotice(const char* reason)
{
    return QString::fromLatin1(reason) + QStringLiteral("\r\n") + QString::fromLatin1(ApplicationTitle)
           + QStringLiteral(" will now exit.");
}

QPushButton* makeButton(const QString& caption, QWidget* parent, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, 75, 25);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmMain::TfrmMain(MainServices services, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_boxes(boxes)
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(classicFont());

    auto* client = new QWidget(this);
    client->setFixedSize(270, 112);
    setCentralWidget(client);

    Label2 = new QLabel(client);
    Label2->move(28, 16);
    setCaption(Label2, CurrentFolderCaption + QStringLiteral("SH3"));
    Label1 = new QLabel(client);
    Label1->move(44, 43);
    setCaption(Label1, QStringLiteral("New save folder: My Documents\\"));

    edtFN = new QLineEdit(client);
    edtFN->setGeometry(202, 41, 40, 21);
    edtFN->setMaxLength(3);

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

    connect(btnCancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);

    FormCreate();
}

void TfrmMain::FormCreate()
{
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    // Fixed single border: the size the layout was made for, nothing else.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The checks run once, when the window first shows, and after it is up.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &TfrmMain::FormActivate);
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    m_boxes.dismissFromNowOn();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormActivate()
{
    if (IsGameRunning()) {
        m_boxes.error(exitNotice("FileManager.dll cannot be patched while SH3 is running. "));
        close();
    }
    if (FileExistsHere(LibraryName)) {
        m_fileImage = LoadFile(LibraryName);
        m_currentName = ShowCurrentName(m_fileImage);
        btnSave->setEnabled(false);
        // What was read is not the whole library, so it must never be written
        // back: nothing here may be changed.
        if (!rules::holdsNameField(m_fileImage)) {
            edtFN->setEnabled(false);
            setCaption(Label2, QStringLiteral("FileManager.dll cannot be changed."));
            Label2->setToolTip(QStringLiteral(
                "FileManager.dll could not be read, or is too short to hold the save-folder name.\n"
                "Restore the game's own FileManager.dll, then start Bunkwick again."));
        }
    } else {
        m_boxes.error(exitNotice("FileManager.dll not found. "));
        close();
    }
}

bool TfrmMain::IsGameRunning()
{
    std::vector<std::string> WindowList;
    for (const std::string& title : m_services.windowTitles()) {
        if (!EnumWindowsProc(title, WindowList))
            break;
    }
    return std::any_of(WindowList.begin(), WindowList.end(), rules::isGameTitle);
}

bool TfrmMain::EnumWindowsProc(const std::string& title, std::vector<std::string>& windowList)
{
    windowList.push_back(title);
    QCoreApplication::processEvents();
    return true;
}

bool TfrmMain::FileExistsHere(const std::string& name) const
{
    TGetFileInfo files;
    files.SetFolder(".");
    return files.IndexOfFile(name) != -1;
}

std::string TfrmMain::LoadFile(const std::string& name)
{
    platform::FileReadResult read = m_services.readFile(name);
    switch (read.status) {
    case platform::FileReadResult::Status::Ok:
        return std::move(read.bytes);
    case platform::FileReadResult::Status::OpenFailed:
        m_boxes.error(QString::fromStdString(name) + QStringLiteral(" not found."));
        break;
    case platform::FileReadResult::Status::ReadFailed:
        m_boxes.error(QString::fromStdString(read.error));
        break;
    }
    return {};
}

std::string TfrmMain::ShowCurrentName(const std::string&)
{
    // The field is always read from the image this window holds.
    const std::string name = rules::readNameField(m_fileImage);
    edtFN->setText(fromCp1252(name));
    setCaption(Label2, CurrentFolderCaption + fromCp1252(name));
    return name;
}

void TfrmMain::setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

void TfrmMain::btnCancelClick()
{
    close();
}

void TfrmMain::mnuExitClick()
{
    close();
}

void TfrmMain::mnuAboutClick()
{
    if (m_services.showAbout)
        m_services.showAbout();
}
