#pragma once

#include <cstddef>
#include <string_view>

namespace rules {

// Characters no folder name may hold.
inline constexpr std::string_view ForbiddenNameCharacters = "\\/:*?<>|";

struct EntryCheck {
    // How many of the first three characters are forbidden; each is warned of.
    std::size_t forbiddenCount = 0;
    bool saveEnabled = false;
};

// The rule applied to every change of the name box. Trailing blanks do not
// count, leading ones are part of the name; a name made only of blanks, one
// holding a forbidden character, or the name already stored offers no Save.
EntryCheck checkEntry(std::string_view text, std::string_view currentName);

} // namespace rules
