/*
 * Drives a chooser window through Qt's event loop with made-up searches and checks what the player
 * sees and gets. Each test puts a canned search into ChooserServices, shows the window and waits
 * with qWaitFor, which keeps events running, until the status line or the list reaches a known
 * state. The keyboard cases then send one key and read back whether the window is still visible
 * and which folder its form holds. The layout cases measure the controls against
 * layout::frmChooser and the font's own metrics instead.
 */
#include "QtChooserWindow.h"

#include "LayoutRect.h"
#include "MadeUpSearch.h"
#include "RecordingMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace places = layout::frmChooser;
using gamesearch::GameCopy;

// Long enough for a busy machine; every wait ends as soon as its condition
// holds.
constexpr int Patience = 10'000;

// The order matters: the first entry is the one Enter takes and the row expected to be selected,
// and the layout test pairs its source names with these by index. Both folders end in the same
// name and are long enough to be shortened in the list's first column, which that test relies on.
const std::vector<GameCopy> TwoCopies{
    {"/home/player/.local/share/Steam/steamapps/common/Silent Hunter III", "My Documents\\SH3",
     gamesearch::GameSource::Steam},
    {"/home/player/Games/sh3-gwx/drive_c/Program Files (x86)/Silent Hunter III", "My Documents\\GWX",
     gamesearch::GameSource::Lutris},
};

// Closes the modal folder picker the moment it is up, as a player who
// changes their mind; gives up after the patience.
void cancelFolderPickerWhenShown()
{
    // The timer is made on the heap because it must outlive this function, which returns before
    // any picker exists. It can then fire from whichever event loop is running, a modal dialog's
    // own loop included, so it has to be started before the click that opens the picker.
    auto* poll = new QTimer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
    // Both values are captured by copy, as the locals are gone when the timer fires.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline] {
        // The cast gives null when no modal widget is up or when it is not a file dialog; the
        // timer then stays alive and looks again at its next tick.
        if (auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            picker->reject();
        else if (std::chrono::steady_clock::now() < deadline)
            return;
        // Reached after a rejected picker or once the deadline has passed. The timer is inside its
        // own signal here, so its deletion is put off until control is back in the event loop.
        poll->deleteLater();
    });
    poll->start(10);
}

// One row of the keyboard table: the search to run, the state to wait for, whether Browse is
// opened and cancelled first, the key, and the outcome expected.
struct KeyCase {
    // Also the test's name in the instantiation, so it must be unique in the table and hold
    // nothing googletest refuses in a name, such as a space.
    const char* name;
    MadeUpSearch search;
    // The status line and the rows to wait for before the key, while the
    // search runs or once it has answered.
    const char* waitForStatus;
    int rows;
    Qt::Key key;
    bool browseFirst;
    // No value means that the player ends up with no folder.
    std::optional<std::string> chosen;
    bool stillOpen;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserWindowKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ChooserWindowKeys, EndsAsThePlayerAsks)
{
    const KeyCase& c = GetParam();
    // Declared before the window that is given a reference to it, so it is destroyed after the
    // window.
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = c.search;
    QtChooserWindow window(services, boxes);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // below is sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, Patience));
    // Text and row count are needed together. In the case that presses Enter during the search,
    // the same "Looking for copies" line can stand over an empty list, and a key sent then would
    // find no copy to take.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.lblStatus->text() == c.waitForStatus && window.lstCopies->topLevelItemCount() == c.rows; },
        Patience))
        << window.lblStatus->text().toStdString();

    if (c.browseFirst) {
        cancelFolderPickerWhenShown();
        QTest::mouseClick(window.btnBrowse, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible()) << "a cancelled picker leaves the chooser open";
        // Qt's offscreen platform gives no window the activation back.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, Patience));
    }
    // Sent to the widget that has the focus, as a keyboard would do, so the way from there to the
    // window's answer is tested too.
    QTest::keyClick(QApplication::focusWidget(), c.key);

    // Read with no wait in between: the window must have acted on the key by the time keyClick
    // returns.
    EXPECT_EQ(window.isVisible(), c.stillOpen);
    EXPECT_EQ(window.form().ChosenFolder(), c.chosen);
    // The streamed message is evaluated only when the check fails, which is when met has a front
    // to read.
    EXPECT_TRUE(boxes.met.empty()) << boxes.met.front().text;
}

// Two cases press their key under the "Looking for copies" line, before the search has answered;
// the others wait for the final line, which is empty when copies were found. Enter closes the
// window where there is a row to take and stays put with 0 rows, while Escape closes it with no
// folder even when 2 rows are listed.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChooserWindowKeys,
    testing::Values(
        KeyCase{"EnterTakesTheFirstCopy", finding(TwoCopies), "", 2, Qt::Key_Return, false, TwoCopies[0].folder, false},
        KeyCase{"EnterWhileStillLookingTakesTheCopyFoundSoFar",
                findingUntilStopped({TwoCopies[0]}, std::chrono::milliseconds(Patience)),
                "Looking for copies of the game on this computer...", 1, Qt::Key_Return, false, TwoCopies[0].folder,
                false},
        KeyCase{"EscapeWhileStillLookingGivesUp", findingUntilStopped({}, std::chrono::milliseconds(Patience)),
                "Looking for copies of the game on this computer...", 0, Qt::Key_Escape, false, std::nullopt, false},
        KeyCase{"BrowseCancelledThenEnterWithNothingFoundStays", finding({}),
                "No copy of the game was found on this computer. Choose the game's folder, the one that holds "
                "FileManager.dll, with Browse..., or press Cancel.",
                0, Qt::Key_Return, true, std::nullopt, true},
        KeyCase{"BrowseCancelledThenEscapeGivesUp", finding(TwoCopies), "", 2, Qt::Key_Escape, true, std::nullopt,
                false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Three places of a player's home, each long, that a search cut short.
const std::vector<std::string> ThreeLongPlaces{
    "/home/player/.wine/drive_c/Program Files (x86)/Microsoft Games/Flight Simulator X/Scenery",
    "/home/player/.var/app/com.usebottles.bottles/data/bottles/bottles/Gaming/drive_c/Program Files",
    "/home/player/Games/Heroic/Prefixes/default/Silent Hunter 3/drive_c/Program Files (x86)/Common Files",
};

TEST(ChooserWindowLayout, ShowsTheStatusWholeWithThreeLongPlacesCutShort)
{
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = finding(TwoCopies, ThreeLongPlaces);
    QtChooserWindow window(services, boxes);
    window.show();
    // Waiting for the last place means that the final, longest status is in the line before
    // anything is measured.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.lblStatus->text().contains(QString::fromStdString(ThreeLongPlaces.back())); }, Patience))
        << window.lblStatus->text().toStdString();

    for (const std::string& place : ThreeLongPlaces)
        EXPECT_TRUE(window.lblStatus->text().contains(QString::fromStdString(place))) << place;
    const QLabel& status = *window.lblStatus;
    EXPECT_TRUE(status.wordWrap());
    // heightForWidth gives the height the wrapped text needs at the label's present width; a lower
    // label would cut off its last lines.
    EXPECT_GE(status.height(), status.heightForWidth(status.width())) << "the line under the list is cut";
    // Guards the test itself: if the text fitted the height laid out for it, the growth would not
    // have been tried at all.
    EXPECT_GT(status.height(), places::lblStatus.height) << "the line did not grow past its two lines";
    EXPECT_LE(status.geometry().bottom(), window.height());
    // The list stays above the line, the buttons below it, all inside the
    // window, and the window on the screen.
    EXPECT_LE(window.lstCopies->geometry().bottom(), status.geometry().top());
    // The line's growth must not squeeze the list below this floor.
    EXPECT_GE(window.lstCopies->height(), places::MinListHeight);
    for (const QPushButton* button : {window.btnBrowse, window.btnOK, window.btnCancel}) {
        EXPECT_GE(button->geometry().top(), status.geometry().bottom()) << button->text().toStdString();
        EXPECT_LE(button->geometry().bottom(), window.height()) << button->text().toStdString();
    }
    ASSERT_NE(window.screen(), nullptr);
    // frameGeometry takes in the title bar and borders, and availableGeometry leaves out what the
    // desktop reserves, such as panels.
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
        << "the window grew past the screen";
}

TEST(ChooserWindowLayout, ListsEachCopyWithItsSaveFolderFirstSelectedAndFitsItsTexts)
{
    RecordingMessageBoxes boxes;
    ChooserServices services;
    services.findCopies = finding(TwoCopies);
    QtChooserWindow window(services, boxes);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.lstCopies->topLevelItemCount() == 2; }, Patience));

    EXPECT_EQ(window.windowTitle(), "Choose the game's folder");
    // With an empty status nothing has to grow, so the window has exactly the size laid out.
    EXPECT_EQ(window.size(), QSize(places::ClientWidth, places::ClientHeight));
    const char* const sources[] = {"Steam", "Lutris"};
    for (int row = 0; row < 2; ++row) {
        const QTreeWidgetItem* item = window.lstCopies->topLevelItem(row);
        EXPECT_EQ(item->text(0).toStdString(), TwoCopies[row].folder);
        EXPECT_EQ(item->text(1).toStdString(), sources[row]);
        EXPECT_EQ(item->text(2).toStdString(), TwoCopies[row].saveFolder);
        // Too long for its column, the folder is shortened as the list
        // shortens it and keeps the game's own folder's name.
        const QString shown = QFontMetrics(window.lstCopies->font())
                                  .elidedText(item->text(0), window.lstCopies->textElideMode(),
                                              window.lstCopies->columnWidth(0) - 8);
        // The folder must really be shortened, or the next check would prove nothing: both full
        // paths end in "/Silent Hunter III" as they stand.
        EXPECT_NE(shown, item->text(0));
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/Silent Hunter III"))) << shown.toStdString();
    }
    // Comparing whole lists also rules out a second selected row.
    EXPECT_EQ(window.lstCopies->selectedItems(), QList<QTreeWidgetItem*>{window.lstCopies->topLevelItem(0)});
    // Activation is waited for here because the focus check below needs an active window; the
    // texts and sizes above do not.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, Patience));
    EXPECT_EQ(QApplication::focusWidget(), window.lstCopies);
    EXPECT_TRUE(window.btnOK->isDefault());

    // Each control where the layout says, and no caption cut.
    const std::pair<QWidget*, layout::Place> placed[] = {
        {window.lblCopies, places::lblCopies}, {window.lstCopies, places::lstCopies},
        {window.lblStatus, places::lblStatus}, {window.btnBrowse, places::btnBrowse},
        {window.btnOK, places::btnOK},         {window.btnCancel, places::btnCancel},
    };
    for (const auto& [control, place] : placed)
        EXPECT_EQ(control->geometry(), layoutRect(place)) << control->metaObject()->className();
    EXPECT_GE(window.lblCopies->width(), QFontMetrics(window.lblCopies->font()).horizontalAdvance(window.lblCopies->text()));
    for (const QPushButton* button : {window.btnBrowse, window.btnOK, window.btnCancel}) {
        // The "&" marks the shortcut letter and takes no room on the button, so it is removed
        // before measuring.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        // Keeps 8 pixels of the button free of text: on a button 75 wide, a caption may be at most
        // 66.
        EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(caption), button->width() - 8)
            << caption.toStdString();
    }
    // The longest status, the one for nothing found, in its two lines.
    window.setStatus("No copy of the game was found on this computer. Choose the game's folder, the one that holds "
                     "FileManager.dll, with Browse..., or press Cancel.");
    EXPECT_GE(window.lblStatus->height(), window.lblStatus->heightForWidth(window.lblStatus->width()));

    // A screen reader reads the list by its own name, and each button by
    // its caption.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.lstCopies);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "Copies of the game found");
    for (const char* caption : {"Browse...", "OK", "Cancel"}) {
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        // Searches by accessible name and not by member, so a button whose name does not match its
        // caption ends the search at end() and fails below.
        const auto named = std::find_if(buttons.begin(), buttons.end(), [caption](QPushButton* button) {
            return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name) == caption;
        });
        EXPECT_NE(named, buttons.end()) << caption;
    }
    window.reject();
}

} // namespace
