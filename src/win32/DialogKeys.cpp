/*
 * Gives one window's dialog keys the first look at each message before normal dispatch.
 */
#include "DialogKeys.h"

void dispatchWithDialogKeys(HWND window, MSG& message)
{
    if (window && ::IsDialogMessageW(window, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

void runModalLoop(HWND window, const std::function<bool()>& ended)
{
    MSG message;
    while (!ended()) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // Zero means WM_QUIT, whose exit code is passed on; -1 is an error and ends the loop
            // without a quit request.
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatchWithDialogKeys(window, message);
    }
}
