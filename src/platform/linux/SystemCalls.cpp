#include "SystemCalls.h"

#include <cstdio>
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

int SystemCalls::accessAt(int folder, const char* name, int mode, int flags)
{
    return ::faccessat(folder, name, mode, flags);
}

int SystemCalls::fcntl(int fd, int command, int argument)
{
    return ::fcntl(fd, command, argument);
}

ssize_t SystemCalls::read(int fd, void* buffer, size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t SystemCalls::write(int fd, const void* buffer, size_t size)
{
    return ::write(fd, buffer, size);
}

int SystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int SystemCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int SystemCalls::fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

int SystemCalls::renameAt(int folder, const char* from, const char* to)
{
    return ::renameat(folder, from, folder, to);
}

int SystemCalls::unlinkAt(int folder, const char* name)
{
    return ::unlinkat(folder, name, 0);
}

} // namespace platform
