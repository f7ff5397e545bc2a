#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct FileReadResult {
    enum class Status { Ok, OpenFailed, ReadFailed };
    Status status = Status::Ok;
    std::string bytes;
    std::string error; // the platform's own text, for a read that failed
};

// Reads the whole file, without keeping other processes from reading or
// writing it meanwhile.
FileReadResult readWholeFile(const std::string& name);

// The first `limit` bytes of an ordinary file, fewer when it is shorter;
// nothing when the name leads to no ordinary file (a folder, a device, a
// pipe, a dangling link) or it cannot be read. Never waits for a writer.
std::optional<std::string> readFileStart(const std::string& name, std::size_t limit);

} // namespace platform
