#pragma once

#include <cstddef>
#include <string_view>

namespace rules {

// What a file is expected to hold: `content`, except that the bytes at
// `changedAt` read `changedBytes` instead, so that a caller that changed a
// few bytes of its copy need keep no second one. The changed range lies
// inside `content`.
struct ExpectedBytes {
    std::string_view content;
    std::size_t changedAt = 0;
    std::string_view changedBytes;

    std::size_t size() const { return content.size(); }
    char at(std::size_t index) const
    {
        return index - changedAt < changedBytes.size() ? changedBytes[index - changedAt] : content[index];
    }
};

// The bytes [first, end) outside of which `bytes` equals `expected`; first
// equals end when they are the same. A difference in length reaches to the
// end of the longer one.
struct ByteRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
ByteRange differingRange(const ExpectedBytes& expected, std::string_view bytes);

} // namespace rules
