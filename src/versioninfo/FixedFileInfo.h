#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The fixed part of a version resource (VS_FIXEDFILEINFO): thirteen
// little-endian 32-bit numbers, the value of the root block.
struct FixedFileInfo {
    static constexpr std::size_t Size = 52;
    static constexpr std::uint32_t Signature = 0xFEEF04BD;
    static constexpr std::uint32_t StructureVersion = 0x00010000;

    std::uint32_t signature = Signature;
    std::uint32_t structureVersion = StructureVersion;
    std::uint32_t fileVersionMS = 0; // major << 16 | minor
    std::uint32_t fileVersionLS = 0; // release << 16 | build
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;

    bool operator==(const FixedFileInfo&) const = default;
};

std::string encodeFixedFileInfo(const FixedFileInfo& info);

// Nothing when fewer than Size bytes are given.
std::optional<FixedFileInfo> decodeFixedFileInfo(std::string_view bytes);

} // namespace rules
