#pragma once

#include <cstdint>
#include <string>

namespace rules {

// Attribute bits of a file, as the game's platform numbers them.
enum FileAttribute : std::uint32_t {
    ReadOnly = 0x01,
    Hidden = 0x02,
    System = 0x04,
    VolumeLabel = 0x08,
    Directory = 0x10,
    Archive = 0x20,
};

// One file as a folder search reports it. Where the system lists names and
// kinds without the rest, a listing leaves the size, the time and the
// read-only bit to be asked for when someone needs them: `detailed` says
// whether they are there yet.
struct FindRecord {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t writeTime = 0; // seconds since 1970
    std::uint32_t attributes = 0;
    bool detailed = true;
};

} // namespace rules
