#include "DesktopWindowTitles.h"

#include "WindowTitles.h"

#include <QGuiApplication>

std::vector<std::string> desktopWindowTitles()
{
    if (const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return platform::topLevelWindowTitles(x11->connection());
    // Another platform plugin (offscreen, Wayland) has no X connection to lend.
    return platform::topLevelWindowTitles();
}
