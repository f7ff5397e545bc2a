#pragma once

#include "Main.h"
#include "Win32MainWindow.h"

// The main window's events, each to the behaviour's handler of its name.
Win32MainWindow::Handlers handlersOf(TfrmMain& form);
