#pragma once

#include <string>

// One row of the chooser's list, as the player reads it: each column's text.
struct ChooserRow {
    // The game's folder, whole; the window shortens it to its column,
    // keeping the folder's own name.
    std::string folder;
    // Where it was found.
    std::string source;
    // Marked when another copy's saved games land in the same folder.
    std::string saveFolder;

    friend bool operator==(const ChooserRow&, const ChooserRow&) = default;
};
