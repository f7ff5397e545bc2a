#pragma once

#include "Words.h"

#include <string>
#include <windows.h>

namespace platform {

// The system's own text for an error number, as Windows shows it to users;
// where the system has none, the number in the player's `words`.
std::string systemMessage(const rules::Words& words, DWORD error);

} // namespace platform
