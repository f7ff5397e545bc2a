#include "About.h"
#include "ExecutablePath.h"
#include "Logo.h"
#include "MainWindowHandlers.h"
#include "Win32AboutWindow.h"
#include "Win32MainWindow.h"
#include "Win32MessageBoxes.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    // The controls with the system's visual styles (the manifest asks for
    // version 6 of the common controls).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    Win32MessageBoxes boxes;
    Win32MainWindow frmMain(instance);
    boxes.setOwner(frmMain.handle());
    TfrmMain form(frmMain, boxes);
    frmMain.setHandlers(handlersOf(form));
    form.FormCreate();

    // Made hidden right after the main window, and filled now.
    Win32AboutWindow frmAbout(instance, frmMain.handle(), logoJpeg());
    TfrmAbout about(frmAbout, boxes, platform::executablePath());
    about.FormCreate();
    frmMain.setAboutWindow(frmAbout);

    frmMain.show(showCommand);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        frmMain.dispatch(message);
    return static_cast<int>(message.wParam);
}
