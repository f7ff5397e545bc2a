#include "FileRead.h"

#include "FileDescriptor.h"
#include "Words.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReadResult readWholeFile(const std::string& name)
{
    // Every failed or short read is reported with the text file streams give
    // it on Windows; the boxes show it in the player's words.
    constexpr const char* streamReadError = rules::untranslated("Stream read error");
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

std::optional<std::string> readFileStart(const std::string& name, std::size_t limit)
{
    // Opened without waiting, so that a pipe of that name holds nothing up,
    // and read only when it is an ordinary file.
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes(std::min(limit, static_cast<std::size_t>(info.st_size)), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace platform
