#include "Wildcard.h"

namespace rules {
namespace {

char folded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// What is left of a pattern once the name is used up matches when it is
// only stars, or the ending ".*", which also takes names without extension.
bool matchesEmptyTail(std::string_view pattern)
{
    return pattern == ".*" || pattern.find_first_not_of('*') == std::string_view::npos;
}

bool matchesPattern(std::string_view pattern, std::string_view name)
{
    // Iterative matching with one back-tracking point: the latest '*'.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    return matchesEmptyTail(pattern.substr(p));
}

} // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name)
{
    // A pattern ending in a lone '.' asks for names without an extension.
    if (!pattern.empty() && pattern.back() == '.') {
        if (name.find('.') != std::string_view::npos)
            return false;
        pattern.remove_suffix(1);
    }
    return matchesPattern(pattern, name);
}

} // namespace rules
