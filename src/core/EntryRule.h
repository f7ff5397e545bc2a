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
    // More bytes than the field holds: in a code page of more than one byte
    // a character, three characters can need up to six or more.
    TooManyBytes,
};

// Control characters (codes 1 to 31 and 127, such as a pasted tab) are no
// more allowed in a Windows folder name than the forbidden ones.
bool isControlCharacter(char32_t c);

struct EntryCheck {
    // How many of the first three characters are forbidden; each is warned of.
    std::size_t forbiddenCount = 0;
    // Whether one of the first three is a control character: warned of once,
    // however many there are, since they are invisible in the box and one
    // paste brings them all.
    bool controlCharacter = false;
    // Looked at only when no character is forbidden or a control character:
    // too many bytes or a device name, never a dot rule.
    NameRefusal refusal = NameRefusal::None;
    bool saveEnabled = false;
};

// The rule applied to every change of the name box, given its text as
// UTF-8 and the bytes the same text takes in the game's code page.
// Characters are looked at in the text, where a forbidden one is never part
// of another, as it can be in the bytes of a double-byte code page (the
// second byte of a Japanese character may be 0x5C, the backslash); length and
// the stored name are bytes. Trailing blanks do not count, leading ones are
// part of the name; a name made only of blanks, one holding a forbidden
// character, one of more than three bytes, a device name, or the name
// already stored offers no Save. A control character counts where a
// forbidden one would: at the end of the text it is trimmed like a blank.
// The dot rules wait for Save: a name typed one character at a time passes
// through "A." on its way to "A.B".
EntryCheck checkEntry(std::string_view text, std::string_view bytes, std::string_view currentName);

// The rule applied when Save is pressed, to a name the entry rule offered:
// "." and "..", and a name ending in a dot, are refused (DotName,
// TrailingDot); anything else gives None.
NameRefusal checkSave(std::string_view text);

} // namespace rules
