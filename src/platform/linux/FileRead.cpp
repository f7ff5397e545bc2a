#include "FileRead.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReadResult readWholeFile(const std::string& name)
{
    // Every failed or short read is reported with the text file streams give it on Windows.
    constexpr const char* streamReadError = "Stream read error";
    FileReadResult result;
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        result.status = FileReadResult::Status::OpenFailed;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.status = FileReadResult::Status::ReadFailed;
        result.error = streamReadError;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t got = ::read(file.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            result = {FileReadResult::Status::ReadFailed, {}, streamReadError};
            return result;
        }
        done += static_cast<std::size_t>(got);
    }
    return result;
}

} // namespace platform
