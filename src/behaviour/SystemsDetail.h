#pragma once

#include "Words.h"

#include <string>

// Advice to the player, then the system's own words on what went wrong,
// where it has any: what the player reads first comes first.
std::string withSystemsDetail(const rules::Words& words, const std::string& advice, const std::string& detail);
