#pragma once

#include <windows.h>

// Hands a message to its window, with the keys of a dialog for `window`:
// Tab and the arrows between controls, Enter for the default button.
void dispatchWithDialogKeys(HWND window, MSG& message);
