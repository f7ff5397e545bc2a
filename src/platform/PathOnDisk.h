#pragma once

#include "PathKind.h"

#include <string>
#include <string_view>

namespace platform {

// What a path names, links followed. Paths are UTF-8 on Windows, the bytes
// as they are on Linux.
rules::PathKind pathKind(const std::string& path);

// The characters that end the folder's part of a path here.
extern const std::string_view PathSeparators;

} // namespace platform
