#pragma once

#include <windows.h>

// The window procedure of a window made for an object, which CreateWindowEx
// was handed as its creation parameter: from the first message on, the
// object learns its window and handles each message.
template <typename Object>
LRESULT CALLBACK objectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* object = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        object->m_window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    auto* object = reinterpret_cast<Object*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return object ? object->handle(message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}
