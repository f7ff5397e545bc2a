#include "Main.h"

#include "ApplicationTitle.h"
#include "ClassGetFileInfo.h"
#include "CurrentFolder.h"
#include "EntryRule.h"
#include "ExitNotice.h"
#include "GameRunningNotice.h"
#include "GameTitle.h"
#include "LibraryCheck.h"
#include "LibraryName.h"
#include "MainWindowView.h"
#include "MessageBoxes.h"
#include "NameField.h"
#include "Placed.h"
#include "SaveFolderHint.h"
#include "SystemsDetail.h"
#include "Trimming.h"

#include <algorithm>

namespace {

const std::string LibraryName(rules::LibraryName);
const std::string ReadmeName = "ReadMe.htm";

std::string nameFieldBytes(const std::string& image)
{
    return image.substr(std::min(image.size(), rules::NameFieldIndex), rules::NameFieldWidth);
}

// "code page 1251 (ANSI Cyrillic)", as the user may look it up.
std::string describe(const rules::Words& words, const platform::CodePage& codePage)
{
    const std::string name = codePage.name();
    const std::string number = std::to_string(codePage.number());
    if (name.empty())
        return rules::placed(words.text("code page %1$s"), {number});
    // TRANSLATORS: %1$s is the code page's number, %2$s its name as the
    // system gives it, such as "ANSI Cyrillic".
    return rules::placed(words.text("code page %1$s (%2$s)"), {number, name});
}

std::string outsideCodePageWarning(const rules::Words& words, const platform::CodePage& codePage)
{
    // TRANSLATORS: %1$s is a code page, as in "code page 1251 (ANSI Cyrillic)".
    return rules::placed(words.text("A folder name can hold only characters of %1$s, the character set through which "
                                    "the game reads it on this system. Type the name again without the others."),
                         {describe(words, codePage)});
}

std::string refusalWarning(const rules::Words& words, rules::NameRefusal refusal, const platform::CodePage& codePage)
{
    switch (refusal) {
    case rules::NameRefusal::TooManyBytes:
        // TRANSLATORS: %1$s is a code page, as in "code page 1251 (ANSI Cyrillic)".
        return rules::placed(words.text("A folder name can take at most three bytes in %1$s, the character set "
                                        "through which the game reads it on this system, and some of its characters "
                                        "take more than one. Type a shorter name."),
                             {describe(words, codePage)});
    case rules::NameRefusal::DeviceName:
        return words.text("CON, PRN, AUX and NUL cannot be folder names, in any letter case: Windows keeps these "
                          "names for devices. Type another name.");
    case rules::NameRefusal::DotName:
        return words.text("A folder name cannot be \".\" or \"..\": Windows uses these for a folder itself and for "
                          "the one above it. Type another name.");
    case rules::NameRefusal::TrailingDot:
        return words.text("A folder name cannot end with a dot: Windows leaves the dot out, so the game would use "
                          "another folder than the one shown. Type another name.");
    case rules::NameRefusal::None:
        break;
    }
    return {};
}

} // namespace

TfrmMain::TfrmMain(MainWindowView& view, MessageBoxes& boxes, MainServices services)
    : m_view(view)
    , m_boxes(boxes)
    , m_services(std::move(services))
{
}

void TfrmMain::FormCreate()
{
    m_view.setWindowCaption(ApplicationTitle);
}

void TfrmMain::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    if (IsGameRunning()) {
        m_boxes.error(gameRunningNotice(words()));
        m_view.close();
    }
    const LibraryCheck library(platform::currentFolder(), m_services.readFile, words());
    if (library.outcome() == LibraryCheck::Outcome::Missing) {
        m_boxes.error(exitNotice(words(), library.text()), library.detail());
        m_view.close();
        return;
    }
    m_fileImage = library.image();
    m_fieldOnDisk = nameFieldBytes(m_fileImage);
    m_currentName = ShowCurrentName(m_fileImage);
    m_view.setSaveEnabled(false);
    if (library.outcome() == LibraryCheck::Outcome::Loaded)
        return;
    // What was read is not the whole library, so it must never be written
    // back: nothing here may be changed. The box comes at start, as the
    // caption's hint, which only a mouse finds, is not enough.
    m_view.setNameEnabled(false);
    library.showRefusal(m_boxes);
    m_view.setCurrentFolderCaption(words().text("FileManager.dll cannot be changed."),
                                   [why = library.unchangeable()] { return why; });
}

void TfrmMain::FormClose()
{
    m_boxes.dismissFromNowOn();
}

bool TfrmMain::IsGameRunning()
{
    std::vector<std::string> WindowList;
    for (const std::string& title : m_services.windowTitles()) {
        if (!EnumWindowsProc(title, WindowList))
            break;
    }
    // The game under Wine or Proton on a desktop without X shows no window
    // the titles could find, but it has its library loaded all the same.
    return std::any_of(WindowList.begin(), WindowList.end(), rules::isGameTitle)
           || m_services.loadedElsewhere(LibraryName);
}

bool TfrmMain::EnumWindowsProc(const std::string& title, std::vector<std::string>& windowList)
{
    windowList.push_back(title);
    m_view.processPendingMessages();
    return true;
}

bool TfrmMain::SaveFile(const std::string& data, const std::string& name)
{
    const save::FileWriteResult written =
        m_services.writeFile(words(), name, data, {data, rules::NameFieldIndex, m_fieldOnDisk});
    // What the window expects on disk follows what is there, also after a
    // failure: a Save that wrote but could not flush has left the new name,
    // which the next Save must find and not take for another program's.
    if (written.status == save::FileWriteResult::Status::Ok || written.holdsNewBytes)
        m_fieldOnDisk = nameFieldBytes(data);
    switch (written.status) {
    case save::FileWriteResult::Status::Ok:
        return true;
    case save::FileWriteResult::Status::ChangedOnDisk:
        // Nothing was written only where the writer knows it; otherwise its
        // own words say what happened.
        m_boxes.error(rules::placed(written.unchanged
                                        ? words().text("%1$s changed on disk since Bunkwick read it, so nothing was "
                                                       "written.")
                                        : words().text("%1$s changed on disk since Bunkwick read it."),
                                    {name}),
                      withSystemsDetail(words(),
                                        words().text("Another program has changed it meanwhile. Close Bunkwick and "
                                                     "start it again to see the name that is stored now, then change "
                                                     "it there."),
                                        written.unchanged ? std::string() : written.detail));
        return false;
    case save::FileWriteResult::Status::Failed:
        break;
    }
    // Written in place, the file needs no room and no right to its folder;
    // only the file itself must be free and writable.
    // TRANSLATORS: %1$s is the library's file name, FileManager.dll.
    const char* advice = rules::untranslated("Close the game and any program that has the file open, make sure that "
                                             "%1$s itself may be written, then press Save again.");
    if (written.holdsNewBytes)
        advice = rules::untranslated("The library holds the new name now, but the Save did not finish. Close the game "
                                     "and any program that has the file open, make sure that %1$s itself may be "
                                     "written, then press Save again.");
    else if (written.unchanged)
        advice = rules::untranslated("The library on disk is unchanged. Close the game and any program that has the "
                                     "file open, make sure that %1$s itself may be written, then press Save again.");
    // What the system knows stood in the way comes first.
    const std::string cause = written.cause.empty() ? std::string() : written.cause + "\n\n";
    m_boxes.error(rules::placed(words().text("%1$s could not be written."), {name}),
                  withSystemsDetail(words(), cause + rules::placed(words().text(advice), {name}), written.detail));
    return false;
}

std::string TfrmMain::ShowCurrentName(const std::string&)
{
    // The field is always read from the image this window holds.
    const std::string name = rules::readNameField(m_fileImage);
    const std::string shown = m_services.gameCodePage().decode(name);
    m_view.setNameText(shown);
    // The hint keeps its own copies of the services: the window may ask for
    // it as long as it is there.
    // TRANSLATORS: %1$s is the save folder's name. "My Documents" is the
    // folder as Windows in your language names it.
    m_view.setCurrentFolderCaption(rules::placed(words().text("Current save folder: My Documents\\%1$s"), {shown}),
                                   [shown, where = m_services.saveFolderPath, kindOf = m_services.pathKind,
                                    words = words()] {
                                       const std::optional<std::string> place = where(shown);
                                       return saveFolderHint(words, shown, place,
                                                             place ? kindOf(*place) : rules::PathKind::Missing);
                                   });
    return name;
}

void TfrmMain::edtFNChange()
{
    const platform::CodePage codePage = m_services.gameCodePage();
    const std::string text = m_view.nameText();
    const std::optional<std::string> bytes = codePage.encode(text);
    if (!bytes) {
        refuseEntry(outsideCodePageWarning(words(), codePage));
        return;
    }
    const rules::EntryCheck check = rules::checkEntry(text, *bytes, m_currentName);
    // Every forbidden character is warned of on its own, also after the box
    // has been emptied for the first.
    for (std::size_t i = 0; i < check.forbiddenCount; ++i)
        refuseEntry(words().text(R"(A folder name cannot contain any of the following characters: \/:*?"<>|)"));
    if (check.controlCharacter)
        refuseEntry(words().text("A folder name cannot contain control characters, such as a tab or a line break: "
                                 "Windows makes no folder of such a name. Type the name again without them."));
    if (check.refusal != rules::NameRefusal::None)
        refuseEntry(refusalWarning(words(), check.refusal, codePage));
    m_view.setSaveEnabled(check.saveEnabled);
}

void TfrmMain::refuseEntry(const std::string& warning)
{
    m_boxes.warning(warning);
    m_view.setNameText({});
    m_view.focusName();
}

void TfrmMain::btnSaveClick()
{
    const platform::CodePage codePage = m_services.gameCodePage();
    const std::string name = rules::trimRight(codePage.encode(m_view.nameText()).value_or(std::string()));
    // Save is offered only for a name of one to three bytes in an image
    // that holds the whole field; anything else must never reach the disk.
    if (name.empty() || name.size() > rules::NameFieldWidth || !rules::holdsNameField(m_fileImage))
        return;
    if (const rules::NameRefusal refusal = rules::checkSave(name); refusal != rules::NameRefusal::None) {
        refuseEntry(refusalWarning(words(), refusal, codePage));
        return;
    }
    m_fileImage = rules::patchNameField(std::move(m_fileImage), name);
    if (SaveFile(m_fileImage, LibraryName)) {
        m_currentName = ShowCurrentName(m_fileImage);
        m_view.setSaveEnabled(false);
    }
}

void TfrmMain::btnReadmeClick()
{
    TGetFileInfo files;
    files.SetFolder(".");
    if (files.IndexOfFile(ReadmeName) == -1) {
        m_boxes.warning(rules::placed(words().text("%1$s not found."), {ReadmeName}));
        return;
    }
    // The desktop may refuse only after this handler has returned; the
    // warning then waits its turn on the window's thread.
    const auto lateRefusal = [run = m_services.runOnWindowThread,
                              self = std::weak_ptr<TfrmMain*>(m_self)](const platform::DefaultProgramResult& refusal) {
        run([self, detail = refusal.detail] {
            if (const std::shared_ptr<TfrmMain*> form = self.lock())
                (*form)->readmeNotOpened(detail);
        });
    };
    const platform::DefaultProgramResult opened = m_services.openDocument(words(), ReadmeName, lateRefusal);
    if (!opened.opened)
        readmeNotOpened(opened.detail);
}

void TfrmMain::readmeNotOpened(const std::string& detail)
{
    // TRANSLATORS: %1$s is a file's name, ReadMe.htm.
    const std::string headline = rules::placed(words().text("%1$s could not be opened."), {ReadmeName});
    // TRANSLATORS: %1$s is the system's own words on what went wrong.
    const std::string advice = rules::placed(words().text("%1$s\n\nMake sure a program that opens .htm files, such "
                                                          "as a web browser, is installed, then press Readme again."),
                                             {detail});
    m_boxes.show(MessageBoxes::Kind::Warning, headline, advice);
}

void TfrmMain::btnCancelClick()
{
    m_view.close();
}

void TfrmMain::mnuExitClick()
{
    m_view.close();
}

void TfrmMain::mnuAboutClick()
{
    m_view.showAbout();
}
