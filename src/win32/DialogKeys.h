#pragma once

#include <windows.h>

#include <functional>

// Hands a message to its window, with the keys of a dialog for `window`:
// Tab and the arrows between controls, Enter for the default button.
void dispatchWithDialogKeys(HWND window, MSG& message);

// Hands every window's messages on, with the keys of a dialog for `window`,
// until `ended` answers true. A quit request ends it too, and is posted
// again so that the program's own message loop gets it as well.
void runModalLoop(HWND window, const std::function<bool()>& ended);
