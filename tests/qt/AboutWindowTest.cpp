#include "QtAboutWindow.h"
#include "ClassicFont.h"
#include "LayoutRect.h"
#include "QtMainWindow.h"
#include "RecordingMessageBoxes.h"
#include "ScratchFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

namespace places = layout::frmAbout;

// The built program, whose version resource supplies the texts, together with the intact logo.
AboutSources programSources()
{
    return AboutSources{BUNKWICK_EXECUTABLE, logoJpeg()};
}

// Where the window's formula puts a line of this width: half the client
// width less half the line, each half cut toward zero.
int centredLeft(int width)
{
    // Halving each width by itself matters for odd numbers: a client width of 270 and a line of
    // 101 give 135 - 50 = 85, where half the difference would give 84.
    return places::ClientWidth / 2 - width / 2;
}

} // namespace

TEST(About, ShowsTheProgramsOwnNameVersionAndCopyright)
{
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, programSources());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Bunkwick"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Bunkwick"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version: 1.0.1.0"));
    EXPECT_EQ(about.lblCopyright->text(), QStringLiteral("Copyright \u00A9 2026 the Bunkwick project"));
    EXPECT_TRUE(boxes.met.empty());
}

TEST(About, LaysOutItsWindowAsDesigned)
{
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, programSources());
    EXPECT_EQ(about.size(), QSize(places::ClientWidth, places::ClientHeight));
    EXPECT_EQ(about.Image1->geometry(), layoutRect(places::Image1));
    // Beside the 64-pixel logo, 10 apart from it.
    EXPECT_EQ(about.lblTitle->pos(), QPoint(74, places::lblTitle.top));
    EXPECT_EQ(about.lblVersion->pos(), QPoint(74, places::lblVersion.top));
    EXPECT_EQ(about.lblCopyright->pos(), QPoint(centredLeft(about.lblCopyright->width()), places::lblCopyright.top));
    // A left edge above zero shows that the line fits the window at its designed width.
    EXPECT_GT(about.lblCopyright->x(), 0);
    EXPECT_EQ(about.btnOK->geometry(), layoutRect(places::btnOK));
    EXPECT_EQ(about.btnOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(about.btnOK->isDefault());
    EXPECT_EQ(about.font().family(), classicFont().family());
    EXPECT_EQ(about.lblCopyright->font().pixelSize(), 11);
}

// A copyright line wider than the window as laid out: the window widens to
// hold it with the margin the layout gives it, keeps it centred, and the OK
// button keeps its place relative to the centre.
TEST(About, WidensForACopyrightLineWiderThanTheWindow)
{
    const std::string program = executableWithVersionScript("qt-about-wide.elf", R"(1 VERSIONINFO
FILEVERSION 2,5,0,1
FILEFLAGSMASK 0x3F
FILEFLAGS 0x0
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "0C0904E4"
        BEGIN
            VALUE "FileVersion", "2.5.0.1"
            VALUE "LegalCopyright", "Copyright 2026 by a made-up company with a long name, Ltd."
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x0C09, 1252
    END
END
)");
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, {program, logoJpeg()});
    ASSERT_TRUE(boxes.met.empty());
    const QLabel* line = about.lblCopyright;
    const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
    // Text widths depend on the font, so this makes sure that the case really arises. The 16 is
    // the margin of 8 on both sides.
    ASSERT_GT(textWidth, places::ClientWidth - 16) << "the line must not fit the window as laid out";
    EXPECT_GE(line->width(), textWidth) << "the label holds its text";
    // The window takes its width from the line: a line of 330 gives 346, and centring it gives 173
    // - 165 = 8, the margin again.
    EXPECT_EQ(about.width(), 8 + line->width() + 8);
    EXPECT_EQ(about.height(), places::ClientHeight);
    EXPECT_EQ(line->x(), about.width() / 2 - line->width() / 2);
    EXPECT_GE(line->x(), 8);
    // QRect's right() is the last pixel inside the rectangle, so one is added to get the edge.
    EXPECT_LE(line->geometry().right() + 1, about.width() - 8);
    // The button moves by half of what the window gained: 76 pixels more width shift it 38 to the
    // right. Its size and height in the window stay.
    EXPECT_EQ(about.btnOK->geometry(), QRect(places::btnOK.left + (about.width() - places::ClientWidth) / 2,
                                             places::btnOK.top, places::btnOK.width, places::btnOK.height));
    // The two lines beside the logo keep to the left and do not move with the centre.
    EXPECT_EQ(about.lblTitle->x(), 74);
    EXPECT_EQ(about.lblVersion->x(), 74);
}

TEST(About, AsksForACaptionWithoutButtonsOrSystemMenu)
{
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, programSources());
    const Qt::WindowFlags flags = about.windowFlags();
    // Without the customize hint the toolkit would add the usual buttons.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The window is meant to be left through OK, so the caption must offer no button and no menu
    // that would close it another way.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST(About, ABrokenLogoLeavesThePictureEmptyAndTheLinesInPlace)
{
    const std::span<const unsigned char> logo = logoJpeg();
    RecordingMessageBoxes boxes;
    // The first half of the logo's bytes: a picture that begins but never ends must give no pixmap
    // at all, not a partly drawn one.
    QtAboutWindow about(boxes, {BUNKWICK_EXECUTABLE, logo.first(logo.size() / 2)});
    // The picture is decoded only on showing, so without this the pixmap would be empty for any
    // logo.
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.lblTitle->x(), 74);
    EXPECT_EQ(about.lblVersion->x(), 74);
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version: 1.0.1.0"));
}

// The program's About window, shown (not modally, so the test goes on).
class ShownAbout : public testing::Test {
protected:
    void SetUp() override
    {
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    // Declared before the window, which is built with it: members are destroyed in reverse order,
    // so the window goes first.
    RecordingMessageBoxes boxes;
    QtAboutWindow about{boxes, programSources()};
};

// The picture is decoded when the window first shows, in the place laid out
// for it when the window was made.
TEST(About, DrawsTheLogoWhenFirstShown)
{
    // Made here and not by the ShownAbout fixture, whose window is already showing when a test
    // starts.
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, programSources());
    EXPECT_TRUE(about.Image1->pixmap().isNull()) << "not decoded while hidden";
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ASSERT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(about.Image1->geometry(), QRect(0, 0, 64, 64));
    EXPECT_EQ(about.lblTitle->x(), 74);
}

TEST_F(ShownAbout, EnterPressesOkAndClosesWithOk)
{
    // The key goes to the window itself, not to the button, so this also relies on OK being the
    // default button.
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(ShownAbout, OkButtonClosesWithOk)
{
    QTest::mouseClick(about.btnOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(ShownAbout, TheDesktopsCloseRequestDoesWhatOkDoes)
{
    // Through the platform window, as a window manager's close button
    // arrives. The window closes itself, as OK does, so the request as such
    // is refused.
    about.windowHandle()->close();
    EXPECT_FALSE(about.isVisible());
    // A QDialog closed in the ordinary way ends as rejected, so Accepted shows that the request
    // took the path of OK.
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(ShownAbout, EscapeDoesNotCloseIt)
{
    // QDialog by itself rejects on Escape, so the window has to override that for this to hold.
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
}

TEST(About, IsCentredOverTheWindowThatOwnsIt)
{
    QWidget owner;
    owner.setGeometry(300, 200, 270, 130);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    RecordingMessageBoxes boxes;
    QtAboutWindow about(boxes, programSources(), &owner);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPoint offset = about.geometry().center() - owner.geometry().center();
    // The offsets across and down are added up, and 2 allows a pixel each way: centres are whole
    // pixels, so those of an odd and an even width cannot quite meet.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}

TEST(About, HelpAboutShowsTheAboutWindowModally)
{
    MainServices services;
    services.windowTitles = [] { return std::vector<std::string>(); };
    RecordingMessageBoxes boxes;
    QtMainWindow main(services, boxes);
    QtAboutWindow about(boxes, programSources(), &main);
    main.setAboutWindow(&about);
    int shown = 0;
    // The menu action does not return until the window closes, so the check is queued beforehand
    // and runs inside the modal window's own event loop.
    QTimer::singleShot(0, &about, [&] {
        if (about.isVisible() && about.isModal())
            ++shown;
        // Called whatever the check found, since otherwise a window that is not as expected would
        // stay open and the test would hang instead of failing.
        about.accept();
    });
    main.mnuAbout->trigger();
    // Zero would mean that the window was not visible and modal when the timer fired.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(boxes.met.empty());
}
