#include "QtMainWindow.h"
#include "MenuBarStyle.h"

#include "RecordingMessageBoxes.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST(MenuBarStyle, MakesNoIconForTheMenuBarsOverflowButton)
{
    const MenuBarStyle style;
    EXPECT_TRUE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
}

// The boxes show some of these.
TEST(MenuBarStyle, GivesEveryOtherIconAsTheApplicationsStyleDoes)
{
    const MenuBarStyle style;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(icon);
        const QImage image = imageOf(style.standardIcon(icon));
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image, imageOf(QApplication::style()->standardIcon(icon)));
    }
}

// What the user sees stays as it was: the main window, drawn in either
// style, is the same picture to the pixel.
TEST(MenuBarStyle, DrawsTheMainWindowAsTheApplicationsStyleDoes)
{
    RecordingMessageBoxes boxes;
    QtMainWindow plain{MainServices{}, boxes};
    const QImage expected = plain.grab().toImage();

    MenuBarStyle style;
    QtMainWindow styled{MainServices{}, boxes};
    styled.setStyle(&style);
    for (QWidget* child : styled.findChildren<QWidget*>())
        child->setStyle(&style);

    EXPECT_EQ(styled.grab().toImage(), expected);
}

} // namespace
