// Stands in for another program on the X display: makes top-level windows
// with the given titles, prints "ready N" once all N of them are where the
// window manager (if there is one) has put them, and stays until killed or
// until the display goes away.
//
// Usage: titled-windows [--unmapped | --iconic] [--count N]
//                       [--net-wm-name UTF8] [--wm-name BYTES] [--wm-name-utf8 UTF8]
//
// --net-wm-name sets _NET_WM_NAME (UTF8_STRING), --wm-name sets WM_NAME as a
// STRING of the bytes given, --wm-name-utf8 sets WM_NAME as a UTF8_STRING the
// way some toolkits do. --iconic asks to start minimized.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <xcb/xcb.h>

namespace {

enum class Showing { Mapped, Unmapped, Iconic };

struct Options {
    Showing showing = Showing::Mapped;
    long count = 1;
    std::optional<std::string> netWmName;
    std::optional<std::string> wmName;
    std::optional<std::string> wmNameUtf8;
};

[[noreturn]] void usage(const char* problem)
{
    std::fprintf(stderr,
                 "titled-windows: %s\n"
                 "usage: titled-windows [--unmapped | --iconic] [--count N] [--net-wm-name UTF8] "
                 "[--wm-name BYTES] [--wm-name-utf8 UTF8]\n",
                 problem);
    std::exit(2);
}

// Reads options left to right, a repeated one overriding its earlier value. Absent texts stay
// empty optionals, so an empty title given on the command line still sets the property.
Options parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Steps the loop's own index onto the value, so the next pass starts after it; for --count
        // 3 the 3 is never taken for an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage("an option lacks its value");
            return argv[++i];
        };
        if (option == "--unmapped")
            options.showing = Showing::Unmapped;
        else if (option == "--iconic")
            options.showing = Showing::Iconic;
        else if (option == "--count") {
            const std::string text = value();
            char* end = nullptr;
            options.count = std::strtol(text.c_str(), &end, 10);
            // Text such as 3x leaves end on the x, and an empty text parses as 0, so between them
            // the two tests reject both.
            if (*end != '\0' || options.count < 1)
                usage("--count wants a whole number of at least 1");
        } else if (option == "--net-wm-name")
            options.netWmName = value();
        else if (option == "--wm-name")
            options.wmName = value();
        else if (option == "--wm-name-utf8")
            options.wmNameUtf8 = value();
        else
            usage("unknown option");
    }
    // Both would replace the same property, leaving the later one in place and the other without
    // effect.
    if (options.wmName && options.wmNameUtf8)
        usage("WM_NAME can be set only one way");
    return options;
}

// Waits for the server's answer on each call. Passing 0 for only-if-exists creates a missing atom,
// so WM_STATE can be compared against even before any window manager has used it.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    if (!reply)
        usage("the display refused an atom");
    return reply->atom;
}

void setText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             const std::string& text)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<uint32_t>(text.size()), text.data());
}

// Where the window manager has got to with one window. Without a manager a
// window is in place once it is mapped; a reparenting manager maps its frame
// and marks the client with WM_STATE, and only then does it count.
struct Placement {
    bool mapped = false;
    bool reparented = false;
    bool hasWmState = false;

    bool settled() const { return reparented ? hasWmState : mapped; }
};

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "titled-windows: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The number comes from DISPLAY: for :0.1 it is 1, so one step is taken. A number past the
    // last screen runs rem down to 0.
    for (int s = 0; s < screenNumber && screens.rem > 0; ++s)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        std::fprintf(stderr, "titled-windows: the display has no screen %d\n", screenNumber);
        return 1;
    }
    const xcb_screen_t* screen = screens.data;

    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = atom(connection, "UTF8_STRING");
    const xcb_atom_t wmState = atom(connection, "WM_STATE");

    std::unordered_map<xcb_window_t, Placement> windows;
    for (long i = 0; i < options.count; ++i) {
        const xcb_window_t window = xcb_generate_id(connection);
        // Selected at creation so that no map, reparent or property event of the window is missed.
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The modulo keeps positions inside 16 bits for any count and spreads the windows; the one
        // with i at 500 lands at x 0, y 200.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<int16_t>(i % 500),
                          static_cast<int16_t>(i % 300), 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_EVENT_MASK, &events);
        if (options.netWmName)
            setText(connection, window, netWmName, utf8String, *options.netWmName);
        if (options.wmName)
            setText(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, *options.wmName);
        if (options.wmNameUtf8)
            setText(connection, window, XCB_ATOM_WM_NAME, utf8String, *options.wmNameUtf8);
        // Comes before the map request because a window manager reads the hints when it takes the
        // window on.
        if (options.showing == Showing::Iconic) {
            // WM_HINTS: flags (StateHint), input, initial_state (IconicState), then unused fields.
            const uint32_t hints[9] = {2, 1, 3, 0, 0, 0, 0, 0, 0};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                                32, 9, hints);
        }
        // Windows that are not mapped produce no map event, so they are left out of the table;
        // with --unmapped it stays empty and the wait below is skipped.
        if (options.showing != Showing::Unmapped) {
            xcb_map_window(connection, window);
            windows.emplace(window, Placement{});
        }
    }
    // XCB buffers requests; the server must have them before the wait for its events begins.
    xcb_flush(connection);

    auto unsettled = [&] {
        long count = 0;
        for (const auto& [window, placement] : windows)
            count += placement.settled() ? 0 : 1;
        return count;
    };
    // Events of several windows arrive interleaved, so each one updates its window's record and
    // then the whole table is counted again.
    for (long waiting = unsettled(); waiting > 0;) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection), &std::free);
        if (!event) {
            std::fprintf(stderr, "titled-windows: the display went away\n");
            return 1;
        }
        Placement* placement = nullptr;
        auto find = [&](xcb_window_t window) {
            auto found = windows.find(window);
            placement = found == windows.end() ? nullptr : &found->second;
        };
        // The top bit marks events sent by another client with SendEvent and is masked off to
        // leave the type.
        switch (event->response_type & 0x7F) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            find(map->window);
            if (placement)
                placement->mapped = true;
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
            find(reparent->window);
            // Being moved back under the root clears the flag, and the window is then judged by
            // its map state again.
            if (placement)
                placement->reparented = reparent->parent != screen->root;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            find(property->window);
            // Setting the titles raises property events too, hence the atom test. A deleted
            // WM_STATE counts as not placed.
            if (placement && property->atom == wmState)
                placement->hasWmState = property->state == XCB_PROPERTY_NEW_VALUE;
            break;
        }
        default:
            break;
        }
        waiting = unsettled();
    }

    std::printf("ready %ld\n", options.count);
    // Output to a pipe is block-buffered, so without the flush a reader waiting for the line would
    // not get it while this process stays alive.
    std::fflush(stdout);
    // Keeps the connection, and with it the windows, alive. A null event means the connection has
    // failed, which ends the loop.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
