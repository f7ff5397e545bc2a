#include "ClassicFont.h"
#include "MenuBarStyle.h"
#include "QtAboutWindow.h"
#include "QtMainWindow.h"
#include "QtMessageBoxes.h"
#include "WindowIcon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(new MenuBarStyle);
    // Every window draws in the classic font. As the application's own, it is
    // also what a name box lays its text out in while it is being made, so
    // the desktop's default font is not loaded for that moment alone. The
    // menus and tooltips, which are windows of their own, keep the desktop's.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(classicFont());
    QApplication::setFont(desktopFont, "QMenu");
    QApplication::setFont(desktopFont, "QTipLabel");
    QApplication::setWindowIcon(windowIcon());
    QtMessageBoxes boxes;
    // Each window makes its behaviour and hands it its events.
    QtMainWindow frmMain(MainServices{}, boxes);
    // Made hidden right after the main window, and filled now.
    QtAboutWindow frmAbout(boxes, AboutSources{}, &frmMain);
    frmMain.setAboutWindow(&frmAbout);
    frmMain.show();
    return application.exec();
}
