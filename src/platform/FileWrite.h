#pragma once

#include <string>
#include <string_view>

namespace platform {

struct FileWriteResult {
    enum class Status { Ok, Failed, ChangedOnDisk };
    Status status = Status::Ok;
    std::string detail; // the system's reason, for the user, when not Ok
};

// Replaces the whole content of the file `name` (relative to the current
// folder) by `bytes`, provided the file on disk still holds exactly
// `expectedOnDisk`; otherwise writes nothing and answers ChangedOnDisk. A file
// that already holds `bytes` is written again rather than refused: nobody's
// change can be lost by that, and it lets a Save whose last flush failed be
// repeated. Never leaves anything but the old or the new content in place.
// Fails while another process has the file open or mapped, where the system
// can tell. A symbolic link is written through to its target and stays a link.
FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes, std::string_view expectedOnDisk);

} // namespace platform
