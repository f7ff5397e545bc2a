#include "ClassicFont.h"
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "DisplayReachable.h"
#include "MenuBarStyle.h"
#include "ProgramArguments.h"
#include "QtAboutWindow.h"
#include "QtChooserWindow.h"
#include "QtMainWindow.h"
#include "QtMessageBoxes.h"
#include "WindowIcon.h"

#include <QApplication>
#include <cstdio>

namespace {

// Qt aborts when it finds no display to draw on; a player started from a
// terminal outside the desktop (over ssh, on a text console) reads a line of
// ours instead. Platforms the user chose that draw without a display, such as
// offscreen, are left to Qt.
bool desktopSessionMissing()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = chosen.isEmpty() || chosen.contains("xcb") || chosen.contains("wayland");
    if (!needsDisplay || platform::displayReachable())
        return false;
    std::fputs("Bunkwick needs a desktop session: no Wayland or X display can be reached (WAYLAND_DISPLAY, DISPLAY). "
               "Start it from your desktop.\n",
               stderr);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the toolkit, which would take some arguments as its own
    // options: the command line holds the game's folder and nothing else.
    const CommandLine commandLine(platform::programArguments(argc, argv));
    if (const std::optional<std::string> text = commandLine.printout()) {
        platform::printToConsole(*text);
        return 0;
    }
    if (desktopSessionMissing())
        return 1;
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    // The compositor matches the window to bunkwick.desktop, and its icon.
    QGuiApplication::setDesktopFileName("bunkwick");
    QApplication::setStyle(new MenuBarStyle);
    // Every window draws in the classic font. As the application's own, it is
    // also what a name box lays its text out in while it is being made, so
    // the desktop's default font is not loaded for that moment alone. The
    // menus and tooltips, which are windows of their own, keep the desktop's.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(classicFont());
    QApplication::setFont(desktopFont, "QMenu");
    QApplication::setFont(desktopFont, "QTipLabel");
    QApplication::setWindowIcon(windowIcon());
    QtMessageBoxes boxes;
    // The game's folder becomes current before any window looks into it.
    if (!commandLine.enterGameFolder(boxes))
        return CommandLine::RefusedStatus;
    // Started where the game is not, as from the desktop's menu: the player
    // picks one of the copies found, and Bunkwick goes on in its folder.
    if (commandLine.gameFolderStillUnknown()) {
        std::optional<std::string> chosen = QtChooserWindow(ChooserServices{}, boxes).choose();
        // Giving up ends as the main window's box of a missing library does.
        if (!commandLine.enterChosenFolder(chosen, boxes))
            return 0;
    }
    // Each window makes its behaviour and hands it its events.
    QtMainWindow frmMain(MainServices{}, boxes);
    // Made hidden right after the main window, and filled now.
    QtAboutWindow frmAbout(boxes, AboutSources{}, &frmMain);
    frmMain.setAboutWindow(&frmAbout);
    frmMain.show();
    return application.exec();
}
