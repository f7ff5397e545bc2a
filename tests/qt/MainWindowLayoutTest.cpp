#include "QtMainWindow.h"

#include "RecordingMessageBoxes.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class MainWindowLayout : public testing::Test {
protected:
    RecordingMessageBoxes boxes;
    QtMainWindow window{MainServices{}, boxes};
};

TEST_F(MainWindowLayout, HasTheCaptionAndAFixedClientArea)
{
    EXPECT_EQ(window.windowTitle(), "Bunkwick");
    EXPECT_EQ(window.centralWidget()->size(), QSize(270, 112));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border is fixed";
    EXPECT_EQ(window.menuBar(), window.MainMenu);
}

struct ControlCase {
    const char* name;
    QRect geometry;
    const char* caption;

    friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

TEST_F(MainWindowLayout, PlacesEveryControlWhereTheLayoutSays)
{
    const ControlCase buttons[] = {
        {"btnSave", {8, 80, 75, 25}, "Save"},
        {"btnReadme", {96, 80, 75, 25}, "Readme"},
        {"btnCancel", {184, 80, 75, 25}, "Cancel"},
    };
    const QPushButton* controls[] = {window.btnSave, window.btnReadme, window.btnCancel};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i].name);
        EXPECT_EQ(controls[i]->geometry(), buttons[i].geometry);
        EXPECT_EQ(controls[i]->text(), buttons[i].caption);
        EXPECT_FALSE(controls[i]->autoDefault()) << "Enter is bound to no button";
    }
    EXPECT_EQ(window.edtFN->geometry(), QRect(202, 41, 40, 21));
    EXPECT_EQ(window.edtFN->maxLength(), 3);
    EXPECT_FALSE(window.btnSave->isEnabled());
    EXPECT_EQ(window.Label1->text(), "New save folder: My Documents\\");
    EXPECT_EQ(window.Label2->text(), "Current save folder: My Documents\\SH3");
    EXPECT_EQ(window.Label1->y(), 43);
    EXPECT_EQ(window.Label2->y(), 16);
    EXPECT_EQ(window.font().pixelSize(), 11);
}

TEST_F(MainWindowLayout, NoLabelIsCutOrRunsIntoTheNameBox)
{
    for (const QLabel* label : {window.Label1, window.Label2}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), 270);
    }
    EXPECT_LE(window.Label1->geometry().right(), window.edtFN->x());
}

TEST_F(MainWindowLayout, TabsFromTheNameBoxThroughTheButtons)
{
    const QWidget* expected[] = {window.edtFN, window.btnSave, window.btnReadme, window.btnCancel};
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << i;
    }
}

TEST_F(MainWindowLayout, HasTheFileAndHelpMenus)
{
    EXPECT_EQ(window.mnuFile->title(), "&File");
    EXPECT_EQ(window.mnuExit->text(), "E&xit");
    EXPECT_EQ(window.mnuHelp->title(), "&Help");
    EXPECT_EQ(window.mnuAbout->text(), "&About");
    EXPECT_EQ(window.mnuFile->actions(), QList<QAction*>{window.mnuExit});
    EXPECT_EQ(window.mnuHelp->actions(), QList<QAction*>{window.mnuAbout});
}

} // namespace
