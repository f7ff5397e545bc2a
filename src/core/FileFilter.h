#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rules {

// A filter is an optional description ending in '|', then patterns separated
// by ';'. The description is never a pattern.
std::vector<std::string> filterPatterns(std::string_view filter);

} // namespace rules
