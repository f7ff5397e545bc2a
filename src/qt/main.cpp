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
