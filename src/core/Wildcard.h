#pragma once

#include <string_view>

namespace rules {

// File-name patterns as the game's platform matches them: '*' stands for any
// run of characters, '?' for any one, letters match in either case, and a
// pattern ending in ".*" or "." also takes names without an extension, so
// "*.*" matches every name.
bool matchesWildcard(std::string_view pattern, std::string_view name);

} // namespace rules
