#pragma once

#include "ProgramIcon.h"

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

// Makes a top-level window for the object, of a class of the program's own
// with the button face and the program's icon; where `place` says, or where
// Windows puts a new window.
template <typename Object>
HWND createObjectWindow(Object* object, HINSTANCE instance, const wchar_t* className, const wchar_t* caption,
                        DWORD style, HWND owner, HMENU menu, const RECT* place = nullptr)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!::GetClassInfoExW(instance, className, &windowClass)) {
        windowClass.lpfnWndProc = &objectWindowProcedure<Object>;
        windowClass.hInstance = instance;
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        const ProgramIcon icon = programIcon(instance);
        windowClass.hIcon = icon.big;
        windowClass.hIconSm = icon.small;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = className;
        ::RegisterClassExW(&windowClass);
    }
    const int left = place ? place->left : CW_USEDEFAULT;
    const int top = place ? place->top : CW_USEDEFAULT;
    const int width = place ? place->right - place->left : CW_USEDEFAULT;
    const int height = place ? place->bottom - place->top : CW_USEDEFAULT;
    return ::CreateWindowExW(0, className, caption, style, left, top, width, height, owner, menu, instance, object);
}
