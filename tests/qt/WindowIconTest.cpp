#include "WindowIcon.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace {

constexpr int carriedSizes[] = {16, 24, 32, 48, 64};

QImage committedPicture(int size)
{
    return QImage(QStringLiteral(BUNKWICK_ICON_DIR "/bunkwick-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(WindowIcon, OffersTheCarriedSizesAndNoOther)
{
    QList<QSize> expected;
    for (const int size : carriedSizes)
        expected.append(QSize(size, size));
    EXPECT_EQ(windowIcon().availableSizes(), expected);
}

// Each size is the picture drawn for it, to the pixel, not another one
// scaled: at 16 pixels a scaled-down 64 would blur the periscope away.
TEST(WindowIcon, GivesForEachSizeTheCommittedPictureOfThatSize)
{
    const QIcon icon = windowIcon();
    for (const int size : carriedSizes) {
        SCOPED_TRACE(size);
        const QImage committed = committedPicture(size);
        ASSERT_FALSE(committed.isNull());
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), committed);
    }
}

} // namespace
