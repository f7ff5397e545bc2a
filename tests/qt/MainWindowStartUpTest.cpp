/*
 * Drives the Qt main window through start-up in a temporary folder and checks what it shows, which
 * boxes it raises and whether it stays open. A test first writes its files and replaces any
 * services it needs, then calls start(), which builds the window from those services, shows it and
 * runs the pending events in which the library is read. Anything set up after start() comes too
 * late for that reading. Message boxes are recorded in boxes.met, so a test can count them and
 * compare their texts. The late-refusal tests also keep a callback from the opener and call it
 * from a second thread.
 */
#include "QtMainWindow.h"

#include "CurrentFolderGuard.h"
#include "LibraryImage.h"
#include "RecordingMessageBoxes.h"
#include "TemporaryFolder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <string_view>
#include <thread>

using namespace std::string_view_literals;

namespace {

// Compared whole with the recorded text, so the space before the line break and the carriage
// return count too.
const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";

// What the widget's tooltip says when the mouse rests on it.
QString tooltipShownBy(QWidget* widget)
{
    // The help event is sent straight to the widget, so the tooltip answers at once, without the
    // delay of a real mouse. An empty string means that no tooltip is visible.
    const QPoint middle = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class MainWindowStartUp : public testing::Test {
protected:
    // The order matters: the guard needs the folder's path, and destruction runs backwards, so the
    // window goes before the boxes it reports to, and the guard before the folder.
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};
    RecordingMessageBoxes boxes;
    MainServices services;
    std::unique_ptr<QtMainWindow> window;

    MainWindowStartUp()
    {
        // Fixed titles keep the check for a running game independent of the programs open on the
        // test machine.
        services.windowTitles = [] { return std::vector<std::string>{"Desktop", "Terminal"}; };
        // The Western code page, whatever the locale the tests run in.
        services.gameCodePage = [] { return platform::CodePage(1252); };
    }

    // Shows the window as the program does and lets its activation run.
    QtMainWindow& start()
    {
        // A second call replaces the window, which leaves a reference returned by the first one
        // dangling.
        window = std::make_unique<QtMainWindow>(services, boxes);
        window->show();
        QApplication::processEvents();
        return *window;
    }
};

TEST_F(MainWindowStartUp, ShowsANameInTheGamesCharacterSet)
{
    // The literal is split because "\xe9A" would be read as one hexadecimal escape, A being a hex
    // digit. The sv suffix keeps the zero byte after the A, which a plain C string would drop.
    folder.write("FileManager.dll", makeLibraryImage("\xe9"
                                                     "A\0"sv));
    QtMainWindow& w = start();
    EXPECT_EQ(w.edtFN->text(), QStringLiteral("\u00e9A"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Current save folder: My Documents\\\u00e9A"));
    EXPECT_TRUE(tooltipShownBy(w.Label2).contains(QStringLiteral("\u00e9A"))) << tooltipShownBy(w.Label2).toStdString();
    // The name is held as the game's bytes: é is the single byte E9 here, not the UTF-8 pair C3
    // A9.
    EXPECT_EQ(w.form().CurrentName(), "\xe9"
                               "A");
}

// A name is shown as the characters it holds, never read as markup: the
// label takes the room of all of them, and a screen reader reads them.
TEST_F(MainWindowStartUp, ShowsAStoredNameThatLooksLikeMarkupAsItIs)
{
    // The name box, where the entry rule refuses "<" and ">", is left empty.
    folder.write("FileManager.dll", makeLibraryImage("<i>"));
    QtMainWindow& w = start();
    const QString shown = QStringLiteral("Current save folder: My Documents\\<i>");
    EXPECT_EQ(w.Label2->text(), shown);
    // Read as markup, "<i>" would take no room and the label would come out narrower than the
    // plain text.
    EXPECT_GE(w.Label2->width(), QFontMetrics(w.Label2->font()).horizontalAdvance(shown));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w.Label2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), shown);
    EXPECT_TRUE(tooltipShownBy(w.Label2).contains(QStringLiteral("&lt;i&gt;"))) << "escaped for the tooltip";
}

// A hint with a long path is broken into lines no wider than the Windows
// build's: at most 640 pixels at 96 dots per inch, every word kept.
TEST_F(MainWindowStartUp, TheHintIsBrokenIntoLinesOfABoundedWidth)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    QtMainWindow& w = start();
    const std::string path = "/home/player/.local/share/Steam/steamapps/compatdata/1234567/pfx/drive_c/users/"
                             "steamuser/Documents/SH3_and_a_folder_name_long_enough_to_need_a_break_of_its_own";
    const std::string hint = "The game keeps its saved games in the folder below, which does not exist yet, "
                             "until the game makes it on its first save:\n" + path;
    w.setCurrentFolderCaption("Current save folder: My Documents\\SH3", [hint] { return hint; });
    const QString shown = tooltipShownBy(w.Label2);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    ASSERT_NE(tip, nullptr);
    const qreal dotsPerInch = w.Label2->screen()->logicalDotsPerInchX();
    // The limit grows with the screen's density: at 120 dots per inch it is 640 * 120 / 96 = 800
    // pixels.
    EXPECT_LE(tip->width(), 640 * dotsPerInch / 96) << tip->width() << " pixels wide";
    // The hint has one line break of its own, so at least three breaks show that long lines were
    // divided as well.
    EXPECT_GT(shown.count(QStringLiteral("<br>")), 2) << shown.toStdString();
    QString words = shown;
    // With tags, spaces and line breaks taken out of both sides, only the characters are compared:
    // a lost or doubled one fails, while the places of the breaks do not matter.
    words.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    words.remove(QLatin1Char(' '));
    EXPECT_EQ(words, QString::fromStdString(hint).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
    // Qt shows one tooltip for the whole application, so this one is told to go before another
    // test asks for its own.
    QToolTip::hideText();
}

// The desktop may refuse ReadMe.htm from the opener's thread after the press
// was handled: while the window is there the warning reaches it, once it has
// gone nothing does.
class LateReadmeRefusal : public MainWindowStartUp {
protected:
    platform::LateRefusal later;

    LateReadmeRefusal()
    {
        folder.write("FileManager.dll", makeLibraryImage("SH3"));
        folder.write("ReadMe.htm", "<html></html>");
        // Reports success at once and keeps the callback, so the press ends without a warning and
        // the refusal can follow whenever the test wants it.
        services.openDocument = [this](const rules::Words&, const std::string&, const platform::LateRefusal& refusal) {
            later = refusal;
            return platform::DefaultProgramResult{true, {}};
        };
    }

    void refuseFromAnotherThread()
    {
        // The join means the callback has returned before the test goes on; what is left is only
        // what it queued for the window's thread.
        std::thread([refuse = later] { refuse({false, "xdg-open ended with status 4."}); }).join();
    }
};

TEST_F(LateReadmeRefusal, WarnsOnTheWindowsThread)
{
    start().btnReadme->click();
    ASSERT_TRUE(later);
    refuseFromAnotherThread();
    // Waiting runs the event loop, which the warning needs to arrive, and ends as soon as a box is
    // recorded.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.met.empty(); }, 10000));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ReadMe.htm could not be opened."});
}

TEST_F(LateReadmeRefusal, AFailureWhileWarningIsShownAndTheWindowGoesOn)
{
    // Throws for the warning only; throwing for each box would also break the error box that has
    // to report the failure.
    boxes.whileShown = [](const RecordingMessageBoxes::Box& box) {
        if (box.kind == MessageBoxes::Kind::Warning)
            throw std::bad_alloc();
    };
    QtMainWindow& w = start();
    w.btnReadme->click();
    ASSERT_TRUE(later);
    refuseFromAnotherThread();
    // The warning is recorded before it throws, so the error box is the second entry.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes.met.size() == 2; }, 10000));
    EXPECT_EQ(boxes.met[1].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[1].text, "Bunkwick ran out of memory.");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LateReadmeRefusal, ShowsNothingOnceTheWindowHasGone)
{
    start().btnReadme->click();
    ASSERT_TRUE(later);
    // The callback in later outlives the window and is then called with nothing left to warn on.
    window.reset();
    refuseFromAnotherThread();
    // Gives anything still queued its chance to run, without which an empty list would prove
    // little.
    QApplication::processEvents();
    EXPECT_TRUE(boxes.met.empty());
}

// A failure nobody planned for, escaping a handler, is told in an error box
// rather than leaving through Qt's event loop; the window goes on.
TEST_F(MainWindowStartUp, AFailureInAHandlerIsShownAndTheWindowGoesOn)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    folder.write("ReadMe.htm", "<html></html>");
    services.openDocument = [](const rules::Words&, const std::string&,
                                const platform::LateRefusal&) -> platform::DefaultProgramResult {
        throw std::bad_alloc();
    };
    QtMainWindow& w = start();
    // Start-up raised no box, so the one counted below comes from the press.
    ASSERT_TRUE(boxes.met.empty());
    w.btnReadme->click();
    ASSERT_EQ(boxes.met.size(), 1u);
    EXPECT_EQ(boxes.met[0].kind, MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.met[0].text, "Bunkwick ran out of memory.");
    EXPECT_TRUE(w.isVisible());
    w.edtFN->setText(QStringLiteral("NEW"));
    EXPECT_TRUE(w.btnSave->isEnabled());
}

// Which refusals there are is the behaviour's; that one closes the window
// drawn is Qt's.
TEST_F(MainWindowStartUp, ARefusalClosesTheWindow)
{
    // No library was written to the folder, which is what makes start-up refuse.
    QtMainWindow& w = start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{MissingNotice});
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(boxes.dismissing());
}

TEST_F(MainWindowStartUp, ALibraryTooShortForTheFieldCanNeitherBeEditedNorSaved)
{
    // Twenty bytes end before the name field. Unlike a missing library, this leaves the window
    // open with editing and saving disabled.
    folder.write("FileManager.dll", std::string(20, 'x'));
    QtMainWindow& w = start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"FileManager.dll is too short to hold the save-folder name."});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edtFN->text(), "");
    EXPECT_FALSE(w.edtFN->isEnabled());
    EXPECT_FALSE(w.btnSave->isEnabled());
    EXPECT_EQ(w.Label2->text(), "FileManager.dll cannot be changed.");
    EXPECT_TRUE(tooltipShownBy(w.Label2).contains(QStringLiteral("Restore the game's own FileManager.dll")));
}

TEST_F(MainWindowStartUp, ActivationRunsOnlyOnce)
{
    // With no library in the folder, each run of the activation would record another notice, so
    // the number of boxes counts the runs.
    QtMainWindow& w = start();
    ASSERT_EQ(boxes.met.size(), 1u);
    w.show();
    QApplication::processEvents();
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(boxes.met.size(), 1u);
}

TEST_F(MainWindowStartUp, TheGameCheckLetsPendingEventsRunAfterEachWindow)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    // Tells an event that never ran from one that ran while the name box was still empty.
    QString textWhenEventRan = QStringLiteral("never ran");
    services.windowTitles = [&] {
        // The queued call runs only when events are processed. If the check does so, the box is
        // still empty and "" is stored; if the event had to wait until the library was read, it
        // would store "SH3".
        QMetaObject::invokeMethod(
            qApp, [&] { textWhenEventRan = window->edtFN->text(); }, Qt::QueuedConnection);
        return std::vector<std::string>{"Desktop"};
    };
    start();
    EXPECT_EQ(textWhenEventRan, "") << "a pending event must run during the check, before the library is read";
    EXPECT_EQ(window->edtFN->text(), "SH3");
}

TEST_F(MainWindowStartUp, CancelAndExitEndAtOnceEvenWithATypedName)
{
    folder.write("FileManager.dll", makeLibraryImage("SH3"));
    QtMainWindow& w = start();
    w.edtFN->setText("NEW");
    w.btnCancel->click();
    EXPECT_FALSE(w.isVisible());

    // This destroys the first window, so w must not be used from here on.
    QtMainWindow& again = start();
    again.edtFN->setText("NEW");
    again.mnuExit->trigger();
    EXPECT_FALSE(again.isVisible());
    // Neither way out asks about the unsaved name, and the library keeps its bytes.
    EXPECT_TRUE(boxes.met.empty());
    EXPECT_EQ(folder.read("FileManager.dll"), makeLibraryImage("SH3"));
}

} // namespace
