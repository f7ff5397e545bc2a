#include "WindowTitles.h"

#include "Cp1252.h"

#include <cstdlib>
#include <memory>
#include <string_view>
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

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The top-level windows as a program sees them: under a reparenting window
// manager the client inside each frame (the one carrying WM_STATE), else the
// root's child itself. Requests go out one level at a time and all together,
// so a desktop with many windows costs a few round trips, not one per window.
std::vector<xcb_window_t> topLevelClients(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wmState)
{
    auto rootTree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!rootTree)
        return {};
    const xcb_window_t* rootChildren = xcb_query_tree_children(rootTree.get());
    std::vector<xcb_window_t> tops(rootChildren, rootChildren + xcb_query_tree_children_length(rootTree.get()));

    std::vector<xcb_window_t> clients(tops.size(), XCB_WINDOW_NONE);
    // Candidates of one level: the top-level each belongs to, and the window.
    std::vector<std::pair<std::size_t, xcb_window_t>> level;
    for (std::size_t i = 0; i < tops.size(); ++i)
        level.emplace_back(i, tops[i]);

    if (wmState != XCB_ATOM_NONE) {
        for (int depth = 0; depth <= maxFrameDepth && !level.empty(); ++depth) {
            std::vector<xcb_get_property_cookie_t> stateCookies;
            for (const auto& [top, window] : level)
                stateCookies.push_back(xcb_get_property(connection, 0, window, wmState, XCB_ATOM_ANY, 0, 0));
            std::vector<std::pair<std::size_t, xcb_window_t>> unresolved;
            for (std::size_t k = 0; k < level.size(); ++k) {
                auto state = own(xcb_get_property_reply(connection, stateCookies[k], nullptr));
                const auto [top, window] = level[k];
                if (clients[top] != XCB_WINDOW_NONE)
                    continue;
                if (state && state->type != XCB_ATOM_NONE)
                    clients[top] = window;
                else
                    unresolved.emplace_back(top, window);
            }
            if (depth == maxFrameDepth)
                break;
            std::vector<xcb_query_tree_cookie_t> treeCookies;
            for (const auto& [top, window] : unresolved)
                treeCookies.push_back(xcb_query_tree(connection, window));
            level.clear();
            for (std::size_t k = 0; k < unresolved.size(); ++k) {
                auto tree = own(xcb_query_tree_reply(connection, treeCookies[k], nullptr));
                if (!tree)
                    continue;
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                for (int c = 0; c < xcb_query_tree_children_length(tree.get()); ++c)
                    level.emplace_back(unresolved[k].first, children[c]);
            }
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

} // namespace

std::vector<std::string> topLevelWindowTitles()
{
    // No display at all, or one that refuses us: there is nothing to see.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                           &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return {};

    const xcb_atom_t wmState = internAtom(c, "WM_STATE");
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    const std::vector<xcb_window_t> windows = topLevelClients(c, screen->root, wmState);

    // A UTF-8 title may take four bytes a character; ask for enough of it.
    constexpr uint32_t longsWanted = maxTitleBytes;
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t window : windows) {
        cookies.emplace_back(
            xcb_get_property(c, 0, window, netWmName, XCB_ATOM_ANY, 0, longsWanted),
            xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, longsWanted));
    }
    std::vector<std::string> titles;
    titles.reserve(windows.size());
    for (const auto& [netCookie, wmCookie] : cookies) {
        auto netName = own(xcb_get_property_reply(c, netCookie, nullptr));
        auto wmName = own(xcb_get_property_reply(c, wmCookie, nullptr));
        std::string title;
        if (netWmName != XCB_ATOM_NONE && !propertyText(netName.get()).empty())
            title = rules::cp1252FromUtf8(propertyText(netName.get()));
        else
            title = std::string(propertyText(wmName.get())); // STRING is Latin-1, which Windows-1252 extends
        if (title.size() > maxTitleBytes)
            title.resize(maxTitleBytes);
        titles.push_back(std::move(title));
    }
    return titles;
}

} // namespace platform
