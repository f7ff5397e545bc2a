#pragma once

#include <windows.h>

// Gives the window the program's icon at both of Windows' sizes, when the
// program's file carries it. Set on each window, not only on its class:
// Wine shows its own default otherwise.
void setProgramIcon(HWND window, HINSTANCE instance);
