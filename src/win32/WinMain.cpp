#include "About.h"
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "ExecutablePath.h"
#include "LibrarySearch.h"
#include "Logo.h"
#include "MainWindowHandlers.h"
#include "PlayerWords.h"
#include "ProcessEnd.h"
#include "ProgramArguments.h"
#include "UnexpectedFailure.h"
#include "Win32AboutWindow.h"
#include "Win32ChooserWindow.h"
#include "Win32MainWindow.h"
#include "Win32MessageBoxes.h"

#include <windows.h>

#include <commctrl.h>

namespace {

// A search the chooser let go may still be stuck in a drive that does not
// answer, and may still be using what the teardown at exit would destroy.
int endWithoutStuckSearch(int status)
{
    if (TfrmChooser::SearchesLeftRunning() > 0)
        platform::endProcessAtOnce(status);
    return status;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    // Before anything else can load a library.
    platform::searchLibrariesInSystemFolderOnly();

    // The game's folder or its library dropped on the program, or named in a
    // shortcut; read from the system's wide command line.
    // The program may lie in the game's folder and be started from another:
    // its own folder is the first place to look.
    const rules::Words words = platform::playerWords();
    CommandLineServices services;
    services.words = words;
    services.ownFolder = rules::folderOf(services.programFile, services.separators);
    const CommandLine commandLine(platform::programArguments(0, nullptr), services);
    if (const std::optional<std::string> text = commandLine.printout())
        return platform::printToConsole(words, *text) ? 0 : 1;

    // The controls with the system's visual styles (the manifest asks for
    // version 6 of the common controls).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    Win32MessageBoxes boxes(words);
    // The game's folder becomes current before any window looks into it.
    if (!commandLine.enterGameFolder(boxes))
        return CommandLine::RefusedStatus;
    // Started where the game is not, as from the Downloads folder: unless
    // the game is seen running, the player picks one of the copies found,
    // and Bunkwick goes on in its folder.
    if (commandLine.gameFolderStillUnknown()) {
        if (commandLine.gameRunningBeforeChoice(boxes))
            return 0;
        std::optional<std::string> chosen;
        {
            Win32ChooserWindow chooser(instance, boxes, ChooserServices::speaking(words));
            boxes.setOwner(chooser.handle());
            chosen = chooser.choose();
        }
        boxes.setOwner(nullptr);
        // Giving up ends as the main window's box of a missing library does.
        if (!commandLine.enterChosenFolder(chosen, boxes))
            return endWithoutStuckSearch(0);
    }
    Win32MainWindow frmMain(instance, words);
    boxes.setOwner(frmMain.handle());
    MainServices mainServices;
    mainServices.words = words;
    TfrmMain form(frmMain, boxes, std::move(mainServices));
    frmMain.setHandlers(handlersOf(form));
    frmMain.reportFailuresTo(boxes);
    runShowingFailures(boxes, [&form] { form.FormCreate(); });

    // Made hidden right after the main window, and filled now.
    Win32AboutWindow frmAbout(instance, frmMain.handle(), logoJpeg(), words);
    TfrmAbout about(frmAbout, boxes, platform::executablePath(), words);
    runShowingFailures(boxes, [&about] { about.FormCreate(); });
    frmMain.setAboutWindow(frmAbout);

    frmMain.show(showCommand);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        frmMain.dispatch(message);
    return endWithoutStuckSearch(static_cast<int>(message.wParam));
}
