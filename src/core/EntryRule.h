#pragma once

#include <cstddef>
#include <string_view>

namespace rules {

// Characters no Windows folder name may hold.
inline constexpr std::string_view ForbiddenNameCharacters = "\\/:*?\"<>|";

// Why a name free of forbidden characters still cannot be the game's save
// folder below My Documents.
enum class NameRefusal {
    None,
    // CON, PRN, AUX or NUL in any letter case: Windows keeps them for devices.
    DeviceName,
    // "." or "..": the folder itself and the one above it.
    DotName,
    // Windows drops a final dot, so the folder made would not be the one shown.
    TrailingDot,
};

struct EntryCheck {
    // How many of the first three characters are forbidden; each is warned of.
    std::size_t forbiddenCount = 0;
    // Looked at only when no character is forbidden: a device name, never a
    // dot rule.
    NameRefusal refusal = NameRefusal::None;
    bool saveEnabled = false;
};

// The rule applied to every change of the name box. Trailing blanks do not
// count, leading ones are part of the name; a name made only of blanks, one
// holding a forbidden character, a device name, or the name already stored
// offers no Save. The dot rules wait for Save: a name typed one character
// at a time passes through "A." on its way to "A.B".
EntryCheck checkEntry(std::string_view text, std::string_view currentName);

// The rule applied when Save is pressed, to a name the entry rule offered:
// "." and "..", and a name ending in a dot, are refused (DotName,
// TrailingDot); anything else gives None.
NameRefusal checkSave(std::string_view text);

} // namespace rules
