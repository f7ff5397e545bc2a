/*
 * Keeps a file open or mapped in a child process until told to let go. The constructor blocks
 * until the child reports on one pipe that it holds the file, or ends without doing so. The child
 * then waits on the other pipe until release() closes its write end.
 */
#include "FileHolder.h"

#include "Unprivileged.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens (and, for a mapping, maps and closes) the file, reports on `ready`,
// then waits for `release` to close.
int hold(const std::string& path, FileHolder::Hold how, int ready, int release)
{
    const int fd = ::open(path.c_str(), how == FileHolder::Hold::Writing ? O_WRONLY : O_RDONLY);
    if (fd < 0)
        return 1;
    // A mapping outlives its descriptor, so the child holds the file by the mapping alone.
    if (how == FileHolder::Hold::Mapped || how == FileHolder::Hold::MappedExecutable) {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return 1;
        const int protection = how == FileHolder::Hold::Mapped ? PROT_READ : PROT_READ | PROT_EXEC;
        if (::mmap(nullptr, static_cast<std::size_t>(info.st_size), protection, MAP_PRIVATE, fd, 0) == MAP_FAILED)
            return 1;
        ::close(fd);
    }
    char byte = 1;
    if (::write(ready, &byte, 1) != 1)
        return 1;
    // No byte is sent here; read() returns 0 once the last write end is closed, which is why the
    // child closes its own copy.
    while (::read(release, &byte, 1) > 0) {
    }
    return 0;
}

} // namespace

FileHolder::FileHolder(const std::string& path, Hold how, As who)
{
    int ready[2];
    int release[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    m_child = std::make_unique<ChildProcess>([&] {
        ::close(ready[0]);
        ::close(release[1]);
        if (who == As::OrdinaryUser && !becomeOrdinaryUser())
            return 1;
        return hold(path, how, ready[1], release[0]);
    });
    m_pid = m_child->pid();
    ::close(ready[1]);
    ::close(release[0]);
    char byte = 0;
    m_holding = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    m_releaseWrite = release[1];
}

FileHolder::~FileHolder()
{
    release();
}

void FileHolder::release()
{
    // Closing comes before waiting, or the child would never end. The reset members make a second
    // call do nothing.
    if (m_releaseWrite >= 0) {
        ::close(m_releaseWrite);
        m_releaseWrite = -1;
    }
    if (m_child) {
        m_child->wait();
        m_child.reset();
    }
}
