#include "Main.h"
#include "QtMessageBoxes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtMessageBoxes boxes;
    TfrmMain frmMain(MainServices{}, boxes);
    frmMain.show();
    return application.exec();
}
