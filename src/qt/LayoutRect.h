#pragma once

#include "WindowLayout.h"

#include <QRect>

// A place of the layout as Qt's rectangle; Qt scales layout units itself.
inline QRect layoutRect(const layout::Place& place)
{
    return {place.left, place.top, place.width, place.height};
}
