/*
 * Appends the parts in order; an empty list gives an empty string.
 */
#include "Joined.h"

namespace rules {

std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace rules
