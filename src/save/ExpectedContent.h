#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace save {

// What a file is expected to hold: `content`, except that the bytes at
// `changedAt` read `changedBytes` instead. A caller that changed a few bytes
// of its copy can so say what is on disk without keeping a second copy; the
// changed range must lie inside `content`.
struct ExpectedContent {
    ExpectedContent(std::string_view whole) : content(whole) {}
    ExpectedContent(const std::string& whole) : content(whole) {}
    ExpectedContent(std::string_view content, std::size_t changedAt, std::string_view changedBytes)
        : content(content), changedAt(changedAt), changedBytes(changedBytes)
    {
    }

    std::string_view content;
    std::size_t changedAt = 0;
    std::string_view changedBytes;
};

} // namespace save
