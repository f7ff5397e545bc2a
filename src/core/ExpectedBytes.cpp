#include "ExpectedBytes.h"

#include <algorithm>

namespace rules {

ByteRange differingRange(const ExpectedBytes& expected, std::string_view bytes)
{
    const std::size_t common = std::min(expected.size(), bytes.size());
    std::size_t first = 0;
    while (first < common && expected.at(first) == bytes[first])
        ++first;
    if (expected.size() != bytes.size())
        return {first, std::max(expected.size(), bytes.size())};
    std::size_t end = common;
    while (end > first && expected.at(end - 1) == bytes[end - 1])
        --end;
    return {first, end};
}

} // namespace rules
