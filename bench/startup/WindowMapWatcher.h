#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_set>
#include <xcb/xcb.h>

// Watches the display for a top-level window with a given title being
// mapped. Made before the program that maps it is started, so no map can
// slip by: it hears of every window made on the root, and, for a window
// manager that reparents, of each client's own map and title.
class WindowMapWatcher {
public:
    using Clock = std::chrono::steady_clock;

    // Throws when the display cannot be opened.
    explicit WindowMapWatcher(std::string title);
    ~WindowMapWatcher();
    WindowMapWatcher(const WindowMapWatcher&) = delete;
    WindowMapWatcher& operator=(const WindowMapWatcher&) = delete;

    // When the window with the title was seen mapped (on hearing of it,
    // before anything else is asked of the display); nothing by the deadline.
    std::optional<Clock::time_point> waitForMap(Clock::time_point deadline);

private:
    bool hasTitle(xcb_window_t window);

    std::string m_title;
    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    std::unordered_set<xcb_window_t> m_mapped;
};
