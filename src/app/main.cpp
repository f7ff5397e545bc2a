/*
 * Builds the application, the message boxes and both windows on the stack, then runs the event
 * loop.
 */
#include "About.h"
#include "Main.h"
#include "MenuBarStyle.h"
#include "QtMessageBoxes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(new MenuBarStyle);
    QtMessageBoxes boxes;
    TfrmAbout* about = nullptr;
    MainServices services;
    services.showAbout = [&about] { about->exec(); };
    TfrmMain frmMain(services, boxes);
    // Made hidden right after the main window, and filled now.
    TfrmAbout frmAbout(boxes, AboutSources{}, &frmMain);
    // The lambda holds about by reference, so the main window's copy of services sees this
    // assignment.
    about = &frmAbout;
    frmMain.show();
    return application.exec();
}
