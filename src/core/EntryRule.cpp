#include "EntryRule.h"

#include "NameField.h"
#include "Trimming.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {

constexpr std::array<std::string_view, 4> DeviceNames = {"CON", "PRN", "AUX", "NUL"};

// The name is compared as it would be stored: leading blanks kept, as the
// folder the game makes keeps them, and a device name with one in front is
// an ordinary name.
NameRefusal refusalOf(std::string_view name)
{
    const std::string upper = upperAscii(name);
    if (std::find(DeviceNames.begin(), DeviceNames.end(), upper) != DeviceNames.end())
        return NameRefusal::DeviceName;
    if (name == "." || name == "..")
        return NameRefusal::DotName;
    if (name.back() == '.')
        return NameRefusal::TrailingDot;
    return NameRefusal::None;
}

} // namespace

EntryCheck checkEntry(std::string_view text, std::string_view currentName)
{
    const std::string name = trimRight(text);
    if (trim(name).empty())
        return {};
    const std::string_view checked = std::string_view(name).substr(0, NameFieldWidth);
    const auto forbidden = static_cast<std::size_t>(std::count_if(checked.begin(), checked.end(), [](char c) {
        return ForbiddenNameCharacters.find(c) != std::string_view::npos;
    }));
    if (forbidden > 0)
        return {forbidden, NameRefusal::None, false};
    const NameRefusal refusal = refusalOf(name);
    return {0, refusal, refusal == NameRefusal::None && name != currentName};
}

} // namespace rules
