#include "ClassicFont.h"
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "MenuBarStyle.h"
#include "MessagesLanguage.h"
#include "Placed.h"
#include "PlayerWords.h"
#include "ProcessEnd.h"
#include "ProgramArguments.h"
#include "QtAboutWindow.h"
#include "QtChooserWindow.h"
#include "QtMainWindow.h"
#include "QtMessageBoxes.h"
#include "QtOwnWords.h"
#include "WindowIcon.h"
#include "linux/DisplayReachable.h"
#include "linux/InstalledCatalogues.h"

#include <QApplication>
#include <QLibraryInfo>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

// The platforms Qt tries, in its order: those QT_QPA_PLATFORM lists, or else
// Wayland first where WAYLAND_DISPLAY is set or the session says it is a
// Wayland one, then X. A `-platform` option never reaches Qt: the command
// line is the game's folder alone.
QList<QByteArray> platformsQtTries()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        return chosen.split(';');
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

// Whether Qt could draw on the platform: a Wayland or X display that answers,
// or a platform that draws without one (offscreen, for one), which is left to
// Qt. Options follow the name after a colon.
bool platformAnswers(const QByteArray& platform)
{
    const qsizetype options = platform.indexOf(':');
    const QByteArray name = options < 0 ? platform : platform.left(options);
    if (name.startsWith("wayland"))
        return platform::waylandDisplayReachable();
    if (name == "xcb")
        return platform::xDisplayReachable();
    return !name.isEmpty();
}

// Qt aborts when it finds no display to draw on; a player started from a
// terminal outside the desktop (over ssh, on a text console) reads a line of
// ours instead.
bool desktopSessionMissing(const rules::Words& words)
{
    const QList<QByteArray> platforms = platformsQtTries();
    if (std::any_of(platforms.begin(), platforms.end(), platformAnswers))
        return false;
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        std::fputs(words
                       .text("Bunkwick needs a desktop session: no Wayland or X display can be reached "
                             "(WAYLAND_DISPLAY, DISPLAY). Start it from your desktop.\n")
                       .c_str(),
                   stderr);
    else
        // TRANSLATORS: %1$s is the display asked for, as in "wayland".
        std::fputs(rules::placed(words.text("Bunkwick needs a desktop session: the display QT_QPA_PLATFORM=%1$s asks "
                                            "for cannot be reached (WAYLAND_DISPLAY, DISPLAY). Start it from your "
                                            "desktop, with QT_QPA_PLATFORM unset.\n"),
                                 {chosen.toStdString()})
                       .c_str(),
                   stderr);
    return true;
}

// The language gettext reads the program's texts in, for Qt's own words to
// follow. The messages locale is taken as the C library set it from LC_ALL,
// LC_MESSAGES and LANG: a locale that is not installed leaves it C, and
// gettext then speaks English whatever LANGUAGE says.
std::optional<std::string> messagesLanguage()
{
    std::istringstream shipped(BUNKWICK_LANGUAGES);
    const std::vector<std::string> languages{std::istream_iterator<std::string>(shipped), {}};
    const char* languageList = std::getenv("LANGUAGE");
    const rules::LanguageSettings settings{languageList ? languageList : "", std::setlocale(LC_MESSAGES, nullptr),
                                           "", ""};
    return rules::messagesLanguage(settings, platform::installedCatalogues("bunkwick", languages));
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the toolkit, which would take some arguments as its own
    // options: the command line holds the game's folder and nothing else.
    const rules::Words words = platform::playerWords();
    CommandLine::Services commandLineServices;
    commandLineServices.words = words;
    const CommandLine commandLine(platform::programArguments(argc, argv), std::move(commandLineServices));
    if (const std::optional<std::string> text = commandLine.printout())
        return platform::printToConsole(words, *text) ? 0 : 1;
    if (desktopSessionMissing(words))
        return 1;
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    // After the locale is set, which the application object does, and after
    // the texts' domain is bound to the folder its catalogues are read from.
    const QtOwnWords qtOwnWords(messagesLanguage(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
    QtMessageBoxes boxes(words);
    int status = CommandLine::RefusedStatus;
    // The game's folder becomes current before any window looks into it.
    if (commandLine.enterGameFolder(boxes)) {
        // Started where the game is not, as from the desktop's menu: unless
        // the game is seen running, the player picks one of the copies
        // found, and Bunkwick goes on in its folder. Giving up ends as the
        // main window's box of a missing library does.
        bool known = true;
        if (commandLine.gameFolderStillUnknown()) {
            status = 0;
            known = false;
            if (!commandLine.gameRunningBeforeChoice(boxes)) {
                // The chooser is gone before a box of giving up comes.
                std::optional<std::string> chosen = QtChooserWindow(ChooserServices::speaking(words), boxes).choose();
                known = commandLine.enterChosenFolder(chosen, boxes);
            }
        }
        if (known) {
            // Each window makes its behaviour and hands it its events.
            MainServices mainServices;
            mainServices.words = words;
            QtMainWindow frmMain(std::move(mainServices), boxes);
            // Made hidden right after the main window, and filled now.
            AboutSources aboutSources;
            aboutSources.words = words;
            QtAboutWindow frmAbout(boxes, std::move(aboutSources), &frmMain);
            frmMain.setAboutWindow(&frmAbout);
            frmMain.show();
            status = application.exec();
        }
    }
    // A search the chooser let go may still be stuck in a drive that does
    // not answer, using what the teardown would destroy.
    if (TfrmChooser::SearchesLeftRunning() > 0)
        platform::endProcessAtOnce(status);
    // On Wayland the toolkit is not torn down: Qt's Wayland plugin (6.4) has
    // been seen to wait forever there for its own event thread, leaving a
    // program without windows that never ends. Nothing is lost: the windows
    // are gone, and every Save finished before the window could close. On
    // X11 the teardown still hands what was copied to a clipboard manager.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
