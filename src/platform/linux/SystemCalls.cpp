/*
 * Passes each call on to the system with its arguments and result unchanged. The leading :: is
 * needed: inside the class, names such as read and fcntl mean the members, which would call
 * themselves without end.
 */
#include "SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

int SystemCalls::openAt(int folder, const char* name, int flags, mode_t mode)
{
    return ::openat(folder, name, flags, mode);
}

int SystemCalls::statAt(int folder, const char* name, struct stat* info, int flags)
{
    return ::fstatat(folder, name, info, flags);
}

int SystemCalls::fcntl(int fd, int command, int argument)
{
    return ::fcntl(fd, command, argument);
}

ssize_t SystemCalls::read(int fd, void* buffer, size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t SystemCalls::pwrite(int fd, const void* buffer, size_t size, off_t offset)
{
    return ::pwrite(fd, buffer, size, offset);
}

int SystemCalls::fdatasync(int fd)
{
    return ::fdatasync(fd);
}

int SystemCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int SystemCalls::unlinkAt(int folder, const char* name)
{
    // Flags of 0 remove a file's name; a folder is refused.
    return ::unlinkat(folder, name, 0);
}

} // namespace platform
