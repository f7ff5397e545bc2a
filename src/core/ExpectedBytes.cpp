/*
 * Finds the smallest span that covers every difference between a file's bytes and an expected
 * content with one range overlaid. differingRange looks forward for the first difference and
 * backward for the last, each time in three parts: the plain runs on either side in bulk, the
 * overlaid range byte by byte through at(). insideOneSector then tells whether such a span stays
 * within one block.
 */
#include "ExpectedBytes.h"

#include <algorithm>

namespace rules {

std::string ExpectedBytes::bytesIn(const ByteRange& range) const
{
    std::string bytes;
    bytes.reserve(range.end - range.first);
    for (std::size_t index = range.first; index < range.end; ++index)
        bytes.push_back(at(index));
    return bytes;
}

ByteRange differingRange(const ExpectedBytes& expected, std::string_view bytes)
{
    const std::string_view content = expected.content();
    const std::size_t common = std::min(content.size(), bytes.size());
    // Both edges are cut to the shorter length, so no scan below reads past the end of either
    // side.
    const std::size_t changedAt = std::min(expected.changedAt(), common);
    const std::size_t changedEnd = std::min(expected.changedAt() + expected.changedBytes().size(), common);
    // Outside the changed range the two are compared as runs of bytes, which
    // keeps a large library quick to go through.
    const auto firstDifference = [&](std::size_t from, std::size_t to) {
        const auto start = content.begin() + static_cast<std::ptrdiff_t>(from);
        const auto stop = content.begin() + static_cast<std::ptrdiff_t>(to);
        const auto differs = std::mismatch(start, stop, bytes.begin() + static_cast<std::ptrdiff_t>(from)).first;
        return static_cast<std::size_t>(differs - content.begin());
    };
    // Just after the last difference in [from, to), or `from` when none.
    const auto lastDifferenceEnd = [&](std::size_t from, std::size_t to) {
        // A reverse iterator at rend() - n reads index n - 1, so this walks from to - 1 down to
        // from; a difference at index 7 stops it at rend() - 8 and gives 8.
        const auto start = content.rend() - static_cast<std::ptrdiff_t>(to);
        const auto stop = content.rend() - static_cast<std::ptrdiff_t>(from);
        const auto differs = std::mismatch(start, stop, bytes.rend() - static_cast<std::ptrdiff_t>(to)).first;
        return static_cast<std::size_t>(content.rend() - differs);
    };

    std::size_t first = firstDifference(0, changedAt);
    if (first == changedAt) {
        while (first < changedEnd && expected.at(first) == bytes[first])
            ++first;
        if (first == changedEnd)
            first = firstDifference(changedEnd, common);
    }
    // With unequal lengths the end needs no search: 10 bytes expected and the first 8 found alike
    // give {8, 10}.
    if (content.size() != bytes.size())
        return {first, std::max(content.size(), bytes.size())};
    if (first == common)
        return {common, common};
    // A difference is now certain, so the backward scan ends after first. Content "abcdef" with
    // "XY" at 2 against "abcYef": first is 2, the tail matches, end drops from 4 to 3, and the
    // result is {2, 3}.
    std::size_t end = lastDifferenceEnd(changedEnd, common);
    if (end == changedEnd) {
        while (end > changedAt && expected.at(end - 1) == bytes[end - 1])
            --end;
        if (end == changedAt)
            end = lastDifferenceEnd(0, changedAt);
    }
    return {first, end};
}

bool insideOneSector(const ByteRange& range)
{
    // The empty range is tested first because end - 1 would wrap at 0. [510, 512) lies in block 0
    // alone, [510, 513) touches blocks 0 and 1.
    return range.first == range.end || range.first / SectorSize == (range.end - 1) / SectorSize;
}

} // namespace rules
