/*
 * Decides in two stages whether a typed folder name may be stored. checkEntry runs its tests in a
 * fixed order and the first that fails settles the answer, so a later test can count on the
 * earlier ones. checkSave looks at dots alone and repeats none of that, so it needs a name
 * checkEntry has already let through.
 */
#include "EntryRule.h"

#include "NameField.h"
#include "Trimming.h"
#include "Utf8.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {

constexpr std::array<std::string_view, 4> DeviceNames = {"CON", "PRN", "AUX", "NUL"};

// Names are compared as they would be stored: leading blanks kept, as the
// folder the game makes keeps them, so a device name with one in front is
// an ordinary name.
bool isDeviceName(std::string_view name)
{
    const std::string upper = upperAscii(name);
    return std::find(DeviceNames.begin(), DeviceNames.end(), upper) != DeviceNames.end();
}

} // namespace

bool isControlCharacter(char32_t c)
{
    return (c >= 0x01 && c <= 0x1F) || c == 0x7F;
}

EntryCheck checkEntry(std::string_view text, std::string_view bytes, std::string_view currentName)
{
    const std::string name = trimRight(bytes);
    if (trim(name).empty())
        return {};
    const std::u32string characters = decodeUtf8(trimRight(text));
    // Cut after decoding, so the width counts characters here and bytes further down: "ABC:" has
    // no forbidden character among its first three and is refused as too many bytes.
    const std::u32string_view checked = std::u32string_view(characters).substr(0, NameFieldWidth);
    // The test for c < 0x80 must come before the cast: U+013A narrowed to a char would read as
    // 0x3A, a colon.
    const auto forbidden = static_cast<std::size_t>(std::count_if(checked.begin(), checked.end(), [](char32_t c) {
        return c < 0x80 && ForbiddenNameCharacters.find(static_cast<char>(c)) != std::string_view::npos;
    }));
    const bool control = std::any_of(checked.begin(), checked.end(), isControlCharacter);
    if (forbidden > 0 || control)
        return {forbidden, control, NameRefusal::None, false};
    if (name.size() > NameFieldWidth)
        return {0, false, NameRefusal::TooManyBytes, false};
    if (isDeviceName(name))
        return {0, false, NameRefusal::DeviceName, false};
    return {0, false, NameRefusal::None, name != currentName};
}

NameRefusal checkSave(std::string_view text)
{
    const std::string name = trimRight(text);
    if (name == "." || name == "..")
        return NameRefusal::DotName;
    if (!name.empty() && name.back() == '.')
        return NameRefusal::TrailingDot;
    return NameRefusal::None;
}

} // namespace rules
