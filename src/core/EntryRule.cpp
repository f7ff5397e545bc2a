#include "EntryRule.h"

#include "NameField.h"
#include "Trimming.h"

#include <algorithm>

namespace rules {

EntryCheck checkEntry(std::string_view text, std::string_view currentName)
{
    const std::string name = trimRight(text);
    if (trim(name).empty())
        return {};
    const std::string_view checked = std::string_view(name).substr(0, NameFieldWidth);
    const auto forbidden = static_cast<std::size_t>(std::count_if(checked.begin(), checked.end(), [](char c) {
        return ForbiddenNameCharacters.find(c) != std::string_view::npos;
    }));
    return {forbidden, forbidden == 0 && name != currentName};
}

} // namespace rules
