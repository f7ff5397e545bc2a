#pragma once

namespace rules {

// What a path names on disk, links followed.
enum class PathKind {
    Missing, // nothing, or nothing that can be reached
    Folder,
    File, // anything else: a file, a device, a pipe
};

} // namespace rules
