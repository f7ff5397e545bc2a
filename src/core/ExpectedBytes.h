#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace rules {

// The bytes [first, end) outside of which `bytes` equals `expected`; first
// equals end when they are the same. A difference in length reaches to the
// end of the longer one.
struct ByteRange {
    std::size_t first = 0;
    std::size_t end = 0;
};

// What a file is expected to hold: `content`, except that the bytes at
// `changedAt` read `changedBytes` instead, so that a caller that changed a
// few bytes of its copy need keep no second one. The changed range lies
// inside `content`.
//
// The content is the caller's own copy, seen and not copied, so it must
// outlive the expectation: a temporary string is refused here, as it would be
// gone before the file is read. The changed bytes are few and kept.
class ExpectedBytes {
public:
    ExpectedBytes(std::string_view content, std::size_t changedAt = 0, std::string changedBytes = {})
        : m_content(content), m_changedAt(changedAt), m_changedBytes(std::move(changedBytes))
    {
    }
    ExpectedBytes(const std::string& content, std::size_t changedAt = 0, std::string changedBytes = {})
        : ExpectedBytes(std::string_view(content), changedAt, std::move(changedBytes))
    {
    }
    ExpectedBytes(std::string&& content, std::size_t changedAt = 0, std::string changedBytes = {}) = delete;

    std::size_t size() const { return m_content.size(); }
    std::string_view content() const { return m_content; }
    std::size_t changedAt() const { return m_changedAt; }
    std::string_view changedBytes() const { return m_changedBytes; }
    char at(std::size_t index) const
    {
        return index - m_changedAt < m_changedBytes.size() ? m_changedBytes[index - m_changedAt] : m_content[index];
    }
    // The bytes expected in `range`, which lies inside the content.
    std::string bytesIn(const ByteRange& range) const;

private:
    std::string_view m_content;
    std::size_t m_changedAt;
    std::string m_changedBytes;
};

ByteRange differingRange(const ExpectedBytes& expected, std::string_view bytes);

// A disk writes a sector of 512 bytes, or a larger one aligned alike,
// entirely or not at all, and file systems keep a file's data in blocks that
// begin at sector edges: a change inside one 512-byte block of the file
// reaches the disk in one piece. (Not so where the file system packs the
// data otherwise, as NTFS does for a file it compresses; copy-on-write file
// systems write the block anew in one step.)
inline constexpr std::size_t SectorSize = 512;
bool insideOneSector(const ByteRange& range);

} // namespace rules
