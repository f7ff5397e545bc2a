/*
 * Picks a font family by trying an installed Tahoma, then Wine's font file, then a fixed name, and
 * builds the font from it.
 */
#include "ClassicFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

QString tahomaFamily()
{
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(tahoma))
        return tahoma;
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(wineTahoma)) {
        const int id = QFontDatabase::addApplicationFont(wineTahoma);
        // A file Qt cannot load gives no families, which leads to the last choice below.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    return QStringLiteral("DejaVu Sans Condensed");
}

} // namespace

QFont classicFont()
{
    // Searched for once; the first call needs the application object, without which Qt has no font
    // database.
    static const QString family = tahomaFamily();
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
