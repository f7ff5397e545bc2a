#pragma once

#include <algorithm>

// Where a label laid out at `designLeft` starts so that its text, `width`
// wide as the system's font draws it, ends by `rightLimit`: where the layout
// put it while the text fits, further left (never past the window's edge)
// when a wider font needs the room. All in layout units.
inline constexpr int leftToFit(int designLeft, int rightLimit, int width)
{
    return std::max(0, std::min(designLeft, rightLimit - width));
}
