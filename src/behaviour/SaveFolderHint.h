#pragma once

#include "PathKind.h"
#include "Words.h"

#include <optional>
#include <string>

// The hint of the current folder's label: the whole folder the game will
// keep its saved games in, for the name shown (UTF-8), and whether it is
// there yet. `place` is that folder's full path, nothing where it cannot be
// told; `kind` what the path names now.
std::string saveFolderHint(const rules::Words& words, const std::string& name,
                           const std::optional<std::string>& place, rules::PathKind kind);
