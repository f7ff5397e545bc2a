/*
 * Walks the entries of a compiled resource file by their recorded sizes until it meets a version
 * resource.
 */
#include "ResFile.h"

#include "ByteOrder.h"

namespace {

constexpr std::uint16_t versionType = 16;
constexpr std::uint16_t numbered = 0xFFFF; // an id follows, not a name

} // namespace

std::optional<std::string> versionResourceInResFile(std::string_view res)
{
    std::size_t at = 0;
    while (at + 12 <= res.size()) {
        const std::uint32_t dataSize = rules::readLe32(res, at);
        const std::uint32_t headerSize = rules::readLe32(res, at + 4);
        // The header is checked against the rest first, so the last subtraction cannot wrap. A
        // header of at least 12 also keeps the loop moving forward.
        if (headerSize < 12 || headerSize > res.size() - at || dataSize > res.size() - at - headerSize)
            return std::nullopt;
        if (rules::readLe16(res, at + 8) == numbered && rules::readLe16(res, at + 10) == versionType)
            return std::string(res.substr(at + headerSize, dataSize));
        at = (at + headerSize + dataSize + 3) / 4 * 4;
    }
    return std::nullopt;
}
