#pragma once

#include <QProxyStyle>

// The application's style, for windows whose menu bars always fit.
// A menu bar makes its overflow button at once, and that button asks the
// style for its icon, which makes Qt read three pictures and load every
// image format plugin to tell their format: some 3 % of the program's
// start-up, for a button that never shows. Here the icon is not made;
// everything else is the application's style's own.
class MenuBarStyle : public QProxyStyle {
public:
    MenuBarStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
