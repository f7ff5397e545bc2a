#pragma once

#include "GameSource.h"
#include "Words.h"

#include <string>

// The chooser's name for where a copy was found, short enough for its
// column: the store or launcher a player knows it by.
std::string sourceLabel(const rules::Words& words, gamesearch::GameSource source);
