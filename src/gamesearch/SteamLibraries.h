#pragma once

#include "KeyValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamesearch {

// The libraries a libraryfolders.vdf lists, in its order: numbered blocks
// with a "path" as Steam writes them now, or numbered keys whose value is
// the path, as older clients wrote them. Other keys are passed over.
std::vector<std::string> steamLibraryPaths(const std::vector<KeyValue>& file);

// The folder below steamapps/common that an appmanifest_*.acf names as its
// game's; nothing when it names none.
std::optional<std::string> manifestInstallDir(const std::vector<KeyValue>& file);

// The number of the game an appmanifest_*.acf describes, when its
// "installdir" is exactly that folder name; nothing otherwise, or when the
// number is no number.
std::optional<std::string> manifestAppId(const std::vector<KeyValue>& file, std::string_view installDir);

} // namespace gamesearch
