#pragma once

#include <windows.h>

// The program's icon at both of Windows' sizes, null where the program's
// file does not carry it. Given to the window classes, so that each window
// has it from its creation: Wine then hands it to the X server once, rather
// than its own default first and ours after.
struct ProgramIcon {
    HICON big;
    HICON small;
};

ProgramIcon programIcon(HINSTANCE instance);
