#pragma once

#include "Words.h"

namespace platform {

// The program's texts in the player's language, as the system's settings
// choose it; English where no catalogue of that language is found. The
// program asks once, at start, and hands the result down.
rules::Words playerWords();

} // namespace platform
