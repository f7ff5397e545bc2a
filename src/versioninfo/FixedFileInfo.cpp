/*
 * Turns the fixed version information into its stored bytes and back. Both directions walk the
 * same table of member pointers, so they cannot disagree about the order.
 */
#include "FixedFileInfo.h"

#include "ByteOrder.h"

#include <array>

namespace rules {
namespace {

// The fields in the order they are stored.
constexpr std::array fields = {
    &FixedFileInfo::signature,     &FixedFileInfo::structureVersion, &FixedFileInfo::fileVersionMS,
    &FixedFileInfo::fileVersionLS, &FixedFileInfo::productVersionMS, &FixedFileInfo::productVersionLS,
    &FixedFileInfo::fileFlagsMask, &FixedFileInfo::fileFlags,        &FixedFileInfo::fileOS,
    &FixedFileInfo::fileType,      &FixedFileInfo::fileSubtype,      &FixedFileInfo::fileDateMS,
    &FixedFileInfo::fileDateLS,
};
// Thirteen fields of 4 bytes make 52; a field left out of the table stops the build.
static_assert(fields.size() * 4 == FixedFileInfo::Size);

} // namespace

std::string encodeFixedFileInfo(const FixedFileInfo& info)
{
    std::string bytes;
    for (auto field : fields)
        appendLe32(bytes, info.*field);
    return bytes;
}

std::optional<FixedFileInfo> decodeFixedFileInfo(std::string_view bytes)
{
    // Bytes beyond the size are ignored, and the values are taken as stored, the signature
    // included.
    if (bytes.size() < FixedFileInfo::Size)
        return std::nullopt;
    FixedFileInfo info;
    for (std::size_t i = 0; i < fields.size(); ++i)
        info.*fields[i] = readLe32(bytes, 4 * i);
    return info;
}

} // namespace rules
