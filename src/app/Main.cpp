/*
 * Shows the folder name of up to three characters held inside FileManager.dll and writes a changed
 * one back into that file. Construction builds the widgets; the first show queues FormActivate,
 * which looks for a running game, then loads the library into m_fileImage and fills the box from
 * it. Each edit passes through edtFNChange, which warns, clears the box or sets the Save button,
 * and Save patches the image in memory before handing it to writeFile. m_fieldOnDisk follows the
 * disk rather than the image, so the two can differ after a failed Save.
 */
#include "Main.h"

#include "ApplicationTitle.h"
#include "ClassGetFileInfo.h"
#include "ClassicFont.h"
#include "Cp1252Text.h"
#include "CurrentFolder.h"
#include "EntryRule.h"
#include "GameTitle.h"
#include "MessageBoxes.h"
#include "NameField.h"
#include "Trimming.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

const std::string LibraryName = "FileManager.dll";
const std::string ReadmeName = "ReadMe.htm";
const QString CurrentFolderCaption = QStringLiteral("Current save folder: My Documents\\");

std::string exitNotice(const char* reason)
{
    return std::string(reason) + "\r\n" + ApplicationTitle + " will now exit.";
}

// Label positions as the layout gives them, and where each must end: Label1
// before the name box, Label2 inside the window. A font wider than the one
// the layout was drawn for moves a label left rather than under the box.
constexpr int Label1Left = 44;
constexpr int Label2Left = 28;
constexpr int ClientWidth = 270;
constexpr int ClientHeight = 112;

// Measures the label after setting its text, then moves it left only as far as rightLimit demands,
// and never past 0. With designLeft 28 and rightLimit 270, a label 200 wide stays at 28, one 250
// wide goes to 20, and one 280 wide goes to 0 and runs past the limit.
void placeLabel(QLabel* label, const QString& caption, int designLeft, int rightLimit)
{
    label->setText(caption);
    label->adjustSize();
    label->move(std::max(0, std::min(designLeft, rightLimit - label->width())), label->y());
}

// substr throws when it starts past the end, so the index is held to the size: an image too short
// for the field gives a shorter or empty string.
std::string nameFieldBytes(const std::string& image)
{
    return image.substr(std::min(image.size(), rules::NameFieldIndex), rules::NameFieldWidth);
}

std::string refusalWarning(rules::NameRefusal refusal)
{
    switch (refusal) {
    case rules::NameRefusal::DeviceName:
        return "CON, PRN, AUX and NUL cannot be folder names, in any letter case: Windows keeps these names "
               "for devices. Type another name.";
    case rules::NameRefusal::DotName:
        return "A folder name cannot be \".\" or \"..\": Windows uses these for a folder itself and for the "
               "one above it. Type another name.";
    case rules::NameRefusal::TrailingDot:
        return "A folder name cannot end with a dot: Windows leaves the dot out, so the game would use another "
               "folder than the one shown. Type another name.";
    case rules::NameRefusal::None:
        break;
    }
    return {};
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
    setCurrentFolderCaption(CurrentFolderCaption + QStringLiteral("SH3"));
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

    connect(edtFN, &QLineEdit::textChanged, this, &TfrmMain::edtFNChange);
    connect(btnSave, &QPushButton::clicked, this, &TfrmMain::btnSaveClick);
    connect(btnReadme, &QPushButton::clicked, this, &TfrmMain::btnReadmeClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);

    FormCreate();
}

// Runs at the end of the constructor, before the window is shown: the flags must be set by then,
// because setWindowFlags hides a window that is already visible.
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
        // Show events come again when a hidden or minimized window returns, so the flag is set
        // before the check is queued. The zero timer fires once control is back in the event loop.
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
        // The image is stored first because ShowCurrentName reads the member, and m_fieldOnDisk is
        // taken before a Save can patch the image.
        m_fileImage = LoadFile(LibraryName);
        m_fieldOnDisk = nameFieldBytes(m_fileImage);
        m_currentName = ShowCurrentName(m_fileImage);
        // m_currentName gets its value only after the box was filled, so a textChanged raised
        // meanwhile would be judged against the old name; switching Save off here settles it.
        btnSave->setEnabled(false);
        // What was read is not the whole library, so it must never be written
        // back: nothing here may be changed.
        if (!rules::holdsNameField(m_fileImage)) {
            edtFN->setEnabled(false);
            setCurrentFolderCaption(QStringLiteral("FileManager.dll cannot be changed."));
            Label2->setToolTip(QStringLiteral(
                "FileManager.dll could not be read, or is too short to hold the save-folder name.\n"
                "Restore the game's own FileManager.dll, then start Bunkwick again."));
        }
    } else {
        m_boxes.error(exitNotice("FileManager.dll not found. "),
                      "Bunkwick looked for it in " + platform::currentFolder()
                          + ". Start Bunkwick from the game's folder, the one that holds FileManager.dll.");
        close();
    }
}

// Collects the titles through EnumWindowsProc, then tests them until one matches. Pending events
// are handled between titles, so the user can type or press buttons before the library is loaded;
// btnSaveClick then stops at the empty image.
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

// Returns the whole file, or an empty string after telling the user why it failed. FormActivate
// finds no name field in an empty image and locks the box.
std::string TfrmMain::LoadFile(const std::string& name)
{
    platform::FileReadResult read = m_services.readFile(name);
    switch (read.status) {
    case platform::FileReadResult::Status::Ok:
        return std::move(read.bytes);
    case platform::FileReadResult::Status::OpenFailed:
        m_boxes.error(name + " not found.");
        break;
    case platform::FileReadResult::Status::ReadFailed:
        m_boxes.error(read.error);
        break;
    }
    return {};
}

bool TfrmMain::SaveFile(const std::string& data, const std::string& name)
{
    // The third argument describes what must be on disk beforehand: data with the bytes at
    // NameFieldIndex replaced by m_fieldOnDisk. If the disk holds SH3 and the user saves AB4, data
    // carries AB4 while the expectation still says SH3.
    const platform::FileWriteResult written =
        m_services.writeFile(name, data, {data, rules::NameFieldIndex, m_fieldOnDisk});
    switch (written.status) {
    case platform::FileWriteResult::Status::Ok:
        // Moves on only after a successful write; otherwise the next Save would expect a name that
        // never reached the disk.
        m_fieldOnDisk = nameFieldBytes(data);
        return true;
    case platform::FileWriteResult::Status::ChangedOnDisk:
        m_boxes.error(name + " changed on disk since Bunkwick read it, so nothing was written.",
                      "Another program has changed it meanwhile. Close Bunkwick and start it "
                      "again to see the name that is stored now, then change it there.");
        return false;
    case platform::FileWriteResult::Status::Failed:
        break;
    }
    m_boxes.error(name + " could not be written.",
                  "The library on disk is unchanged. Close the game and any program that has the "
                  "file open, make sure the game's folder can be written and has free space, "
                  "then press Save again."
                      + (written.detail.empty() ? std::string() : "\n\n(" + written.detail + ")"));
    return false;
}

// Fills the box and the caption from m_fileImage and returns the name. Callers store it in
// m_currentName, which edtFNChange hands to checkEntry.
std::string TfrmMain::ShowCurrentName(const std::string&)
{
    // The field is always read from the image this window holds.
    const std::string name = rules::readNameField(m_fileImage);
    edtFN->setTextAsEntered(fromCp1252(name));
    setCurrentFolderCaption(CurrentFolderCaption + fromCp1252(name));
    return name;
}

void TfrmMain::setCurrentFolderCaption(const QString& caption)
{
    placeLabel(Label2, caption, Label2Left, ClientWidth);
}

// Runs on every change of the text, including the clear() in refuseEntry, which calls it again
// with an empty box before the outer call goes on. When the outer call reaches its end, it has the
// last word on the Save button.
void TfrmMain::edtFNChange()
{
    const std::optional<std::string> text = toCp1252(edtFN->text());
    if (!text) {
        refuseEntry("A folder name can hold only characters of the Western European (Windows-1252) "
                    "character set, which the game stores. Type the name again without the others.");
        // The nested call made by clear() has already set the Save button for the empty box.
        return;
    }
    const rules::EntryCheck check = rules::checkEntry(*text, m_currentName);
    // Every forbidden character is warned of on its own, also after the box
    // has been emptied for the first.
    for (std::size_t i = 0; i < check.forbiddenCount; ++i)
        refuseEntry(R"(A folder name cannot contain any of the following characters: \/:*?"<>|)");
    if (check.refusal != rules::NameRefusal::None)
        refuseEntry(refusalWarning(check.refusal));
    btnSave->setEnabled(check.saveEnabled);
}

void TfrmMain::refuseEntry(const std::string& warning)
{
    // The box keeps the refused text until warning() returns. On a box that is already empty,
    // clear() raises no textChanged.
    m_boxes.warning(warning);
    edtFN->clear();
    edtFN->setFocus();
}

void TfrmMain::btnSaveClick()
{
    const std::string name = rules::trimRight(toCp1252(edtFN->text()).value_or(std::string()));
    // Save is offered only for a name of one to three characters in an image
    // that holds the whole field; anything else must never reach the disk.
    if (name.empty() || name.size() > rules::NameFieldWidth || !rules::holdsNameField(m_fileImage))
        return;
    // The image stays patched even when the write fails. A further Save patches it again, and
    // m_fieldOnDisk still holds what the disk is expected to have.
    m_fileImage = rules::patchNameField(std::move(m_fileImage), name);
    if (SaveFile(m_fileImage, LibraryName)) {
        m_currentName = ShowCurrentName(m_fileImage);
        btnSave->setEnabled(false);
    }
}

void TfrmMain::btnReadmeClick()
{
    // The file is looked for first, so a missing readme and one that could not be opened get
    // separate warnings.
    TGetFileInfo files;
    files.SetFolder(".");
    if (files.IndexOfFile(ReadmeName) == -1) {
        m_boxes.warning(ReadmeName + " not found.");
        return;
    }
    const platform::DefaultProgramResult opened = m_services.openDocument(ReadmeName);
    if (!opened.opened)
        m_boxes.show(MessageBoxes::Kind::Warning, ReadmeName + " could not be opened.",
                     opened.detail + "\n\nMake sure a program that opens .htm files, such as a web browser, is "
                                     "installed, then press Readme again.");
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
    // Calling an empty std::function throws, and showAbout has no default.
    if (m_services.showAbout)
        m_services.showAbout();
}
