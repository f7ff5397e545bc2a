#pragma once

// The caption of the main window, the name in the closing messages and in
// the About window, and the caption of plain message boxes.
inline constexpr char ApplicationTitle[] = "Bunkwick";
