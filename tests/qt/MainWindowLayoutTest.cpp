/*
 * Checks the main window's sizes, captions, tab order, menus and accessible names against
 * layout::frmMain. The fixture builds a fresh window with default services for each test and does
 * not call show(), so what is measured must be settled by the constructor. The one test that
 * changes the window, through setCurrentFolderCaption, measures right after each call, so that
 * method has to lay the window out again before it returns.
 */
#include "QtMainWindow.h"

#include "LayoutRect.h"
#include "RecordingMessageBoxes.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

namespace places = layout::frmMain;

class MainWindowLayout : public testing::Test {
protected:
    // Must stay above window, whose initialiser refers to it: members are built in the order
    // declared and destroyed in reverse.
    RecordingMessageBoxes boxes;
    QtMainWindow window{MainServices{}, boxes};
};

TEST_F(MainWindowLayout, HasTheCaptionAndAFixedClientArea)
{
    EXPECT_EQ(window.windowTitle(), "Bunkwick");
    EXPECT_EQ(window.centralWidget()->size(), QSize(places::ClientWidth, places::ClientHeight));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border is fixed";
    EXPECT_EQ(window.menuBar(), window.MainMenu);
}

// The layout and caption expected of one button; the name is there for the failure trace.
struct ControlCase {
    const char* name;
    layout::Place place;
    const char* caption;

    friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

TEST_F(MainWindowLayout, PlacesEveryControlWhereTheLayoutSays)
{
    const ControlCase buttons[] = {
        {"btnSave", places::btnSave, "Save"},
        {"btnReadme", places::btnReadme, "Readme"},
        {"btnCancel", places::btnCancel, "Cancel"},
    };
    // Paired with buttons by index, so both arrays must keep the same order.
    const QPushButton* controls[] = {window.btnSave, window.btnReadme, window.btnCancel};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i].name);
        EXPECT_EQ(controls[i]->geometry(), layoutRect(buttons[i].place));
        EXPECT_EQ(controls[i]->text(), buttons[i].caption);
        EXPECT_FALSE(controls[i]->autoDefault()) << "Enter is bound to no button";
    }
    EXPECT_EQ(window.edtFN->geometry(), layoutRect(places::edtFN));
    EXPECT_EQ(window.edtFN->maxLength(), places::NameMaxLength);
    EXPECT_FALSE(window.btnSave->isEnabled());
    EXPECT_EQ(window.Label1->text(), "New save folder: My Documents\\");
    EXPECT_EQ(window.Label2->text(), "Current save folder: My Documents\\SH3");
    // For the labels just the top is pinned here; their widths depend on the text and are checked
    // against it in the next test.
    EXPECT_EQ(window.Label1->y(), places::Label1.top);
    EXPECT_EQ(window.Label2->y(), places::Label2.top);
    EXPECT_EQ(window.font().pixelSize(), 11);
}

TEST_F(MainWindowLayout, NoLabelIsCutOrRunsIntoTheNameBox)
{
    for (const QLabel* label : {window.Label1, window.Label2}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), places::ClientWidth);
    }
    EXPECT_LE(window.Label1->geometry().right(), window.edtFN->x());
}

// A caption longer than the window, as a language with long words may give,
// widens it; back to one that fits, the window has the layout's width again.
TEST_F(MainWindowLayout, WidensForACurrentFolderCaptionThatNeedsTheRoomAndNoFurther)
{
    // Both captions go to the same window, so the second call shows that the widening is undone.
    window.setCurrentFolderCaption("Current save folder, a long way of saying it: My Documents\\SH3");
    const QWidget* client = window.centralWidget();
    EXPECT_GT(client->width(), places::ClientWidth);
    EXPECT_GE(window.Label2->width(), QFontMetrics(window.Label2->font()).horizontalAdvance(window.Label2->text()));
    EXPECT_GE(window.Label2->x(), 0);
    EXPECT_LE(window.Label2->geometry().right(), client->width());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border stays fixed";
    EXPECT_GE(window.width(), client->width());

    window.setCurrentFolderCaption("Current save folder: My Documents\\SH3");
    EXPECT_EQ(client->width(), places::ClientWidth);
    // The label may have moved while its caption was long, so its place is checked as well as the
    // window's width.
    EXPECT_EQ(window.Label2->x(), places::Label2.left);
}

TEST_F(MainWindowLayout, TabsFromTheNameBoxThroughTheButtons)
{
    const QWidget* expected[] = {window.edtFN, window.btnSave, window.btnReadme, window.btnCancel};
    // Four widgets make three pairs; the last button has no successor to check.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        // The focus chain is a ring that also holds widgets Tab passes over, so those with NoFocus
        // are skipped until one that can take the focus turns up.
        QWidget* next = expected[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << i;
    }
}

// A screen reader reads the name box by its own name and its label, and
// each button by its caption.
TEST_F(MainWindowLayout, NamesEveryControlForAScreenReader)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.edtFN);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), "New save folder in My Documents");
    const auto labels = box->relations(QAccessible::Label);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), window.Label1);
    for (const QPushButton* button : {window.btnSave, window.btnReadme, window.btnCancel}) {
        // Qt takes a non-const object here, hence the cast.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(button));
        ASSERT_NE(read, nullptr);
        // Equal as they stand because these three captions have no "&" in them.
        EXPECT_EQ(read->text(QAccessible::Name), button->text());
    }
}

TEST_F(MainWindowLayout, HasTheFileAndHelpMenus)
{
    EXPECT_EQ(window.mnuFile->title(), "&File");
    EXPECT_EQ(window.mnuExit->text(), "E&xit");
    EXPECT_EQ(window.mnuHelp->title(), "&Help");
    EXPECT_EQ(window.mnuAbout->text(), "&About");
    // Comparing the whole list means that an extra entry in the menu fails too.
    EXPECT_EQ(window.mnuFile->actions(), QList<QAction*>{window.mnuExit});
    EXPECT_EQ(window.mnuHelp->actions(), QList<QAction*>{window.mnuAbout});
}

} // namespace
