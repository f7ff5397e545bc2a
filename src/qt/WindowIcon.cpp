#include "WindowIcon.h"

#include "AppIcon.h"
#include "PngPicture.h"

#include <QImage>
#include <QPixmap>

QIcon windowIcon()
{
    QIcon icon;
    for (const AppIconPicture& picture : appIconPictures()) {
        const QImage image = decodePngPicture(picture.png);
        if (image.isNull())
            qFatal("the %d pixel icon picture carried in the program is no PNG", picture.size);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
