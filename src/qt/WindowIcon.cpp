#include "WindowIcon.h"

#include "AppIcon.h"

#include <QImage>
#include <QPixmap>

QIcon windowIcon()
{
    QIcon icon;
    for (const AppIconPicture& picture : appIconPictures()) {
        // PNG is decoded by Qt itself, with no image format plugin to load.
        const QImage image = QImage::fromData(picture.png.data(), static_cast<int>(picture.png.size()), "PNG");
        if (image.isNull())
            qFatal("the %d pixel icon picture carried in the program is no PNG", picture.size);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
