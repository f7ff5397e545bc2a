/*
 * Ties window events to the form's methods; the handlers hold the form by reference, so it must
 * outlive them.
 */
#include "MainWindowHandlers.h"

Win32MainWindow::Handlers handlersOf(TfrmMain& form)
{
    return {
        [&form] { form.FormActivate(); },   [&form] { form.FormClose(); },
        [&form] { form.edtFNChange(); },    [&form] { form.btnSaveClick(); },
        [&form] { form.btnReadmeClick(); }, [&form] { form.btnCancelClick(); },
        [&form] { form.mnuExitClick(); },   [&form] { form.mnuAboutClick(); },
    };
}
