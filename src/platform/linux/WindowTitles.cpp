#include "WindowTitles.h"

#include "Cp1252.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Windows hands at most 143 characters of a title to a 145-byte buffer.
constexpr std::size_t maxTitleBytes = 143;

// How deep inside a window manager's frame the client window is looked for.
constexpr int maxFrameDepth = 3;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

struct Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
};

// An atom nobody has made yet stands on no window, so none is made here:
// NONE then means "no window can have it".
Atoms internAtoms(xcb_connection_t* connection)
{
    constexpr std::array<std::string_view, 3> names = {"WM_STATE", "_NET_WM_NAME", "UTF8_STRING"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto reply = own(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {atoms[0], atoms[1], atoms[2]};
}

// The root window of every screen of the display: the game need not be on
// the screen that DISPLAY names.
std::vector<xcb_window_t> roots(xcb_connection_t* connection)
{
    std::vector<xcb_window_t> windows;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem > 0;
         xcb_screen_next(&screens))
        windows.push_back(screens.data->root);
    return windows;
}

// The children of each window, asked for all at once.
std::vector<std::vector<xcb_window_t>> childrenOf(xcb_connection_t* connection,
                                                  const std::vector<xcb_window_t>& windows)
{
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t window : windows)
        cookies.push_back(xcb_query_tree(connection, window));
    std::vector<std::vector<xcb_window_t>> children;
    children.reserve(windows.size());
    for (xcb_query_tree_cookie_t cookie : cookies) {
        auto tree = own(xcb_query_tree_reply(connection, cookie, nullptr));
        const xcb_window_t* first = tree ? xcb_query_tree_children(tree.get()) : nullptr;
        children.emplace_back(first, first ? first + xcb_query_tree_children_length(tree.get()) : nullptr);
    }
    return children;
}

// The top-level windows as a program sees them: under a reparenting window
// manager the client inside each frame (the one carrying WM_STATE), else the
// root's child itself. Requests go out one level at a time and all together,
// so a desktop with many windows costs a few round trips, not one per window.
std::vector<xcb_window_t> topLevelClients(xcb_connection_t* connection, const std::vector<xcb_window_t>& rootWindows,
                                          xcb_atom_t wmState)
{
    std::vector<xcb_window_t> tops;
    for (const auto& children : childrenOf(connection, rootWindows))
        tops.insert(tops.end(), children.begin(), children.end());
    if (wmState == XCB_ATOM_NONE)
        return tops;

    std::vector<xcb_window_t> clients(tops.size(), XCB_WINDOW_NONE);
    // Candidates of one level: the top-level each belongs to, and the window.
    std::vector<std::pair<std::size_t, xcb_window_t>> level;
    for (std::size_t i = 0; i < tops.size(); ++i)
        level.emplace_back(i, tops[i]);

    for (int depth = 0; !level.empty(); ++depth) {
        std::vector<xcb_get_property_cookie_t> cookies;
        cookies.reserve(level.size());
        for (const auto& [top, window] : level)
            cookies.push_back(xcb_get_property(connection, 0, window, wmState, XCB_ATOM_ANY, 0, 0));
        for (std::size_t k = 0; k < level.size(); ++k) {
            auto state = own(xcb_get_property_reply(connection, cookies[k], nullptr));
            const auto [top, window] = level[k];
            if (clients[top] == XCB_WINDOW_NONE && state && state->type != XCB_ATOM_NONE)
                clients[top] = window;
        }
        if (depth == maxFrameDepth)
            break;
        // Only frames whose client is still unknown are looked into further;
        // the rest of a frame (title bar, borders, buttons) is not.
        std::vector<std::pair<std::size_t, xcb_window_t>> unresolved;
        for (const auto& candidate : level) {
            if (clients[candidate.first] == XCB_WINDOW_NONE)
                unresolved.push_back(candidate);
        }
        std::vector<xcb_window_t> parents;
        parents.reserve(unresolved.size());
        for (const auto& [top, window] : unresolved)
            parents.push_back(window);
        const auto children = childrenOf(connection, parents);
        level.clear();
        for (std::size_t k = 0; k < unresolved.size(); ++k) {
            for (xcb_window_t child : children[k])
                level.emplace_back(unresolved[k].first, child);
        }
    }
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (clients[i] == XCB_WINDOW_NONE)
            clients[i] = tops[i];
    }
    return clients;
}

std::string_view propertyText(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

std::string titleOf(const xcb_get_property_reply_t* netWmName, const xcb_get_property_reply_t* wmName,
                    const Atoms& atoms)
{
    if (const std::string_view text = propertyText(netWmName); !text.empty())
        return rules::cp1252FromUtf8(text);
    const std::string_view text = propertyText(wmName);
    // Some toolkits store WM_NAME as UTF-8 too, and say so in its type.
    if (!text.empty() && wmName->type == atoms.utf8String)
        return rules::cp1252FromUtf8(text);
    return std::string(text); // STRING is Latin-1, which Windows-1252 extends
}

} // namespace

std::vector<std::string> topLevelWindowTitles()
{
    // No display at all, or one that refuses us: there is nothing to see.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                           &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_connection_t* c = connection.get();

    const Atoms atoms = internAtoms(c);
    const std::vector<xcb_window_t> windows = topLevelClients(c, roots(c), atoms.wmState);

    // A UTF-8 title may take four bytes a character; ask for enough of it.
    constexpr uint32_t longsWanted = maxTitleBytes;
    struct Requests {
        xcb_get_property_cookie_t netWmName{};
        xcb_get_property_cookie_t wmName{};
    };
    std::vector<Requests> requests;
    requests.reserve(windows.size());
    for (xcb_window_t window : windows) {
        Requests& asked = requests.emplace_back();
        if (atoms.netWmName != XCB_ATOM_NONE)
            asked.netWmName = xcb_get_property(c, 0, window, atoms.netWmName, XCB_ATOM_ANY, 0, longsWanted);
        asked.wmName = xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, longsWanted);
    }
    std::vector<std::string> titles;
    titles.reserve(windows.size());
    for (const Requests& asked : requests) {
        auto netWmName = own(atoms.netWmName != XCB_ATOM_NONE ? xcb_get_property_reply(c, asked.netWmName, nullptr)
                                                              : nullptr);
        auto wmName = own(xcb_get_property_reply(c, asked.wmName, nullptr));
        // WM_NAME can always be asked for; no answer means the window has
        // gone since it was listed, and a gone window is not enumerated.
        if (!wmName)
            continue;
        std::string title = titleOf(netWmName.get(), wmName.get(), atoms);
        if (title.size() > maxTitleBytes)
            title.resize(maxTitleBytes);
        titles.push_back(std::move(title));
    }
    return titles;
}

} // namespace platform
