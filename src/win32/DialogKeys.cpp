#include "DialogKeys.h"

void dispatchWithDialogKeys(HWND window, MSG& message)
{
    if (window && ::IsDialogMessageW(window, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}
