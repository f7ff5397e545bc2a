#pragma once

#include <string>
#include <vector>

namespace platform {

// The titles of the top-level windows, shown or not, each cut to 143 bytes,
// in the character set a Windows program reads them in. On Windows: every
// top-level window of the desktop, in the system's ANSI code page, and none
// when Windows refuses the listing. On Linux: the top-level client windows on
// every screen of the X display that DISPLAY names, Xwayland's among them, in
// Windows-1252, a character it lacks as '?'; a native Wayland window is never
// among them, and none when no X display answers.
std::vector<std::string> topLevelWindowTitles();

} // namespace platform
