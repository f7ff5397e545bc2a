#pragma once

namespace platform {

// Whether a display server of the desktop session answers: the Wayland
// compositor that WAYLAND_DISPLAY names, or the X server that DISPLAY names.
// Neither means no window can be shown. Linux alone: on Windows the desktop
// is always there.
bool displayReachable();

} // namespace platform
