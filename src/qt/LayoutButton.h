#pragma once

#include "LayoutRect.h"

#include <QPushButton>

// A push button at its place of the layout. Enter is bound to none of them
// by focus alone: a window that wants one for Enter makes it its default.
inline QPushButton* layoutButton(const QString& caption, QWidget* parent, const layout::Place& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(layoutRect(place));
    button->setAutoDefault(false);
    return button;
}
