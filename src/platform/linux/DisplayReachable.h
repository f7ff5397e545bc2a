#pragma once

namespace platform {

// Whether the Wayland compositor a Wayland client of this session would
// reach answers: the socket handed over in WAYLAND_SOCKET, or the one
// WAYLAND_DISPLAY names, `wayland-0` when it is unset, as libwayland finds it.
bool waylandDisplayReachable();

// Whether the X server that DISPLAY names answers.
bool xDisplayReachable();

} // namespace platform
