/*
 * Turns a name into an absolute local file URL for Qt.
 */
#include "DesktopOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void openWithDesktop(const std::string& name)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromStdString(name))));
}
