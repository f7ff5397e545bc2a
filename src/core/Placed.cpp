/*
 * Copies the pattern from left to right and puts in the values as it meets their placeholders;
 * values go straight to the output, so a percent sign inside one is not read again.
 */
#include "Placed.h"

namespace rules {

std::string placed(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t percent = pattern.find('%', at);
        if (percent == std::string_view::npos) {
            out.append(pattern.substr(at));
            break;
        }
        out.append(pattern.substr(at, percent - at));
        if (pattern.substr(percent, 2) == "%%") {
            out.push_back('%');
            at = percent + 2;
            continue;
        }
        // %N$s: up to three digits, then "$s".
        std::size_t end = percent + 1;
        std::size_t index = 0;
        while (end < pattern.size() && end <= percent + 3 && pattern[end] >= '0' && pattern[end] <= '9')
            index = index * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (end > percent + 1 && pattern.substr(end, 2) == "$s" && index >= 1 && index <= values.size()) {
            out.append(*(values.begin() + (index - 1)));
            at = end + 2;
            continue;
        }
        // This percent sign starts nothing known. It is copied alone and the search goes on right
        // after it, so "%5 %1$s" still gets its first value.
        out.push_back('%');
        at = percent + 1;
    }
    return out;
}

} // namespace rules
