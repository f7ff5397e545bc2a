#pragma once

#include <string>
#include <vector>

// A connection to an X display, as libxcb and the toolkit hand it out.
struct xcb_connection_t;

namespace platform {

// The titles of every top-level window of the desktop, shown or not, in
// Windows-1252 and at most 143 bytes each. Empty when no desktop can be
// reached.
std::vector<std::string> topLevelWindowTitles();

// The same, asked over a connection to the display that the program already
// has open, which spares it opening another. Nothing is left on the
// connection: no event, no error for anything else that reads it to find.
std::vector<std::string> topLevelWindowTitles(xcb_connection_t* connection);

} // namespace platform
