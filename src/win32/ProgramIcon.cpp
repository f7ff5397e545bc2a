#include "ProgramIcon.h"

#include "WindowsIcon.h"

void setProgramIcon(HWND window, HINSTANCE instance)
{
    const auto load = [instance](int widthMetric, int heightMetric) {
        return ::LoadImageW(instance, MAKEINTRESOURCEW(BUNKWICK_ICON), IMAGE_ICON, ::GetSystemMetrics(widthMetric),
                            ::GetSystemMetrics(heightMetric), LR_SHARED);
    };
    if (HANDLE big = load(SM_CXICON, SM_CYICON))
        ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HANDLE small = load(SM_CXSMICON, SM_CYSMICON))
        ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}
