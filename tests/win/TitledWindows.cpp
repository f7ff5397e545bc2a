// Makes one top-level window for each title given, the last one hidden, and
// keeps them until its input is closed.
// Usage: titled-windows TITLE...
#include "WaitForInput.h"

#include <windows.h>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const HWND window = ::CreateWindowExA(0, "STATIC", argv[i], WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                              nullptr, ::GetModuleHandleA(nullptr), nullptr);
        if (!window)
            return 1;
        if (i + 1 < argc)
            ::ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    reportAndWait("ready");
    return 0;
}
