#pragma once

#include <string>

namespace platform {

struct FileReadResult {
    enum class Status { Ok, OpenFailed, ReadFailed };
    Status status = Status::Ok;
    std::string bytes;
    // The platform's own text: for a read that failed, the stream's; for a
    // file that could not be opened, the system's reason.
    std::string error;
};

// Reads the whole file, without keeping other processes from reading or
// writing it meanwhile.
FileReadResult readWholeFile(const std::string& name);

} // namespace platform
