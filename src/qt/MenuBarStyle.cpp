#include "MenuBarStyle.h"

// With no base given, the proxy takes the style the application would have
// chosen itself, a -style option included.
MenuBarStyle::MenuBarStyle() = default;

QIcon MenuBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
