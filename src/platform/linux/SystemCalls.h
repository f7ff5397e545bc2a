#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// The file-system calls that rewriting a file makes, one virtual function
// each, answering like the call itself (-1 and errno on failure). The base
// class makes the real calls; a test derives a fake that fails, shortens or
// dies at the step it wants to try.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int openAt(int folder, const char* name, int flags, mode_t mode);
    virtual int statAt(int folder, const char* name, struct stat* info, int flags);
    virtual int fcntl(int fd, int command, int argument);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset);
    virtual int fdatasync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int unlinkAt(int folder, const char* name);
};

} // namespace platform
