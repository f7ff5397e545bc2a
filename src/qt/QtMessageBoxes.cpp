#include "QtMessageBoxes.h"

#include "ApplicationTitle.h"
#include "ClassicFont.h"

#include <QApplication>
#include <QMessageBox>

QString QtMessageBoxes::caption(Kind kind)
{
    switch (kind) {
    case Kind::Error:
        return QStringLiteral("Error");
    case Kind::Warning:
        return QStringLiteral("Warning");
    case Kind::Plain:
        break;
    }
    return QString::fromLatin1(ApplicationTitle);
}

void QtMessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    const QMessageBox::Icon icon = kind == Kind::Error     ? QMessageBox::Critical
                                   : kind == Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon;
    // The texts break lines the Windows way; a label wants a bare line feed.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, caption(kind), shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setInformativeText(QString::fromStdString(detail));
    box.setFont(classicFont());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
