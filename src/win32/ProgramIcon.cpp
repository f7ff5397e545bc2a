/*
 * Loads the program's icon in the system's large and small sizes.
 */
#include "ProgramIcon.h"

#include "WindowsIcon.h"

ProgramIcon programIcon(HINSTANCE instance)
{
    const auto load = [instance](int widthMetric, int heightMetric) {
        // LR_SHARED leaves the icons with the system, so nobody may destroy them.
        return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(BUNKWICK_ICON), IMAGE_ICON,
                                               ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                               LR_SHARED));
    };
    return {load(SM_CXICON, SM_CYICON), load(SM_CXSMICON, SM_CYSMICON)};
}
