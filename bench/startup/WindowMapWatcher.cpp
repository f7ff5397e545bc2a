/*
 * Listens to the X server for a window with a wanted title to be mapped, and gives the time at
 * which that was heard. The constructor selects the root window's child events, so the watcher
 * must exist before the program to be timed is started. waitForMap then follows each new window by
 * itself, keeps the set of mapped ones, and asks hasTitle whenever a map or a title change could
 * complete the match.
 */
#include "WindowMapWatcher.h"

#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string_view>

namespace {

template <typename T>
using Owned = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Owned<T> own(T* pointer)
{
    return Owned<T>(pointer, &std::free);
}

// The view points into the reply, so the reply must outlive it. A property that is not set has
// format 0 and gives an empty text.
std::string_view text(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

} // namespace

WindowMapWatcher::WindowMapWatcher(std::string title)
    : m_title(std::move(title))
    , m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection)) {
        // The destructor does not run when the constructor throws, so the connection is released
        // here.
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot open the display");
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &events);
    constexpr std::string_view netWmName = "_NET_WM_NAME";
    auto atom = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, netWmName.size(), netWmName.data()), nullptr));
    if (atom)
        m_netWmName = atom->atom;
    // The round trip above also makes sure the selection is in force before
    // anything is started.
}

WindowMapWatcher::~WindowMapWatcher()
{
    xcb_disconnect(m_connection);
}

bool WindowMapWatcher::hasTitle(xcb_window_t window)
{
    // Both requests go out before either reply is awaited, which saves a round trip. The length
    // counts four-byte units, so at most 1024 bytes of a title are compared.
    const auto netCookie = xcb_get_property(m_connection, 0, window, m_netWmName, XCB_ATOM_ANY, 0, 256);
    const auto wmCookie = xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256);
    auto netName = own(xcb_get_property_reply(m_connection, netCookie, nullptr));
    auto wmName = own(xcb_get_property_reply(m_connection, wmCookie, nullptr));
    return text(netName.get()) == m_title || text(wmName.get()) == m_title;
}

std::optional<WindowMapWatcher::Clock::time_point> WindowMapWatcher::waitForMap(Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(m_connection);
    for (;;) {
        // The queue is emptied before sleeping: waiting for a reply in hasTitle may already have
        // read events off the socket, and poll would not wake for those.
        Owned<xcb_generic_event_t> event = own(xcb_poll_for_event(m_connection));
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
            // Rounded up, so that 0.3 ms left waits 1 ms instead of counting as time run out.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, static_cast<int>(left.count()));
            continue;
        }
        // Taken before hasTitle, whose round trips would otherwise be counted in.
        const Clock::time_point heard = Clock::now();
        // The top bit only marks events sent by another client.
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            // A window manager may move the client into a frame of its own,
            // where the root no longer hears of it.
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
            const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &events);
            // Without the flush the request could sit in the buffer while poll sleeps.
            xcb_flush(m_connection);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
            m_mapped.insert(window);
            if (hasTitle(window))
                return heard;
            break;
        }
        case XCB_UNMAP_NOTIFY:
            m_mapped.erase(reinterpret_cast<const xcb_unmap_notify_event_t*>(event.get())->window);
            break;
        case XCB_PROPERTY_NOTIFY: {
            // A title given only after the map counts from when it is given.
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if ((property->atom == XCB_ATOM_WM_NAME || property->atom == m_netWmName)
                && m_mapped.contains(property->window) && hasTitle(property->window))
                return heard;
            break;
        }
        // Errors land here too, as type 0, such as when a window is gone before its events are
        // selected.
        default:
            break;
        }
    }
}
