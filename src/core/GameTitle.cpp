/*
 * Compares only the first 13 characters; a shorter title is taken whole and cannot match.
 */
#include "GameTitle.h"

#include "Trimming.h"

namespace rules {

bool isGameTitle(std::string_view title)
{
    constexpr std::string_view gamePrefix = "SILENTHUNTER3";
    return upperAscii(title.substr(0, gamePrefix.size())) == gamePrefix;
}

} // namespace rules
