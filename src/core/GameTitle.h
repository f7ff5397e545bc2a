#pragma once

#include <string_view>

namespace rules {

// A top-level window whose title begins with "SILENTHUNTER3", in any letter
// case of a to z, belongs to the running game.
bool isGameTitle(std::string_view title);

} // namespace rules
