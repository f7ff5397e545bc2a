/*
 * Drops the text up to the first '|' and cuts the rest at each ';', keeping empty pieces, so an
 * empty filter gives one empty pattern.
 */
#include "FileFilter.h"

namespace rules {

std::vector<std::string> filterPatterns(std::string_view filter)
{
    if (auto bar = filter.find('|'); bar != std::string_view::npos)
        filter.remove_prefix(bar + 1);
    std::vector<std::string> patterns;
    while (true) {
        auto semicolon = filter.find(';');
        patterns.emplace_back(filter.substr(0, semicolon));
        if (semicolon == std::string_view::npos)
            return patterns;
        filter.remove_prefix(semicolon + 1);
    }
}

} // namespace rules
