#include "WindowIcon.h"

#include "AppIcon.h"

#include <QImage>
#include <QPixmap>

QIcon windowIcon()
{
    QIcon icon;
    for (const AppIconPicture& picture : appIconPictures()) {
        // The pixels come ready to draw: neither Qt's picture reader, which
        // would first look through every image format plugin installed, nor
        // a decoder runs at start-up.
        const QImage image(picture.rgba.data(), picture.size, picture.size, 4 * picture.size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
