#pragma once

#include "Words.h"

namespace platform {

// The program's texts in the player's language, as the system chooses it;
// English where no catalogue serves that language. The front ends ask once
// at start and pass the words down.
rules::Words playerWords();

} // namespace platform
