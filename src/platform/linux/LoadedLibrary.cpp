#include "LoadedLibrary.h"

#include "FileDescriptor.h"
#include "Holders.h"
#include "LeaseTrust.h"
#include "ProcessTable.h"
#include "SystemCalls.h"
#include "WriteLease.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Long enough for a program that maps the library to read it to be done
// with it, short enough not to be noticed.
constexpr auto aMoment = std::chrono::milliseconds(300);

// Whether the kernel says that no other process has the file open or mapped:
// it grants a write lease only then, at the cost of one call, where looking
// through every process costs in proportion to what the desktop runs. It
// says nothing for a file of another owner, on file systems without
// leases, and on those where a granted lease proves nothing.
bool nobodyElseHasItOpen(int fd)
{
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0 || !leaseProvesSoleUse(system.f_type))
        return false;
    SystemCalls calls;
    const WriteLease lease(calls, fd);
    return lease.state() == WriteLease::State::Held;
}

} // namespace

// Wine and Proton load a library by mapping the file into the process, so a
// process whose memory map names the file has it loaded, under whatever path
// or through whatever link it was reached. Only the processes whose maps
// this user may read are seen: for an ordinary user that is their own,
// which is where the game they started runs.
bool loadedByAnotherProcess(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Without waiting for another program that holds a lease on the file.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.isOpen() && nobodyElseHasItOpen(file.get()))
        return false;
    ProcessTable table;
    // The maps name a file as this process's own map of it does; a file
    // that cannot be mapped here is looked for as stat() names it.
    std::optional<MappedName> mapped = file.isOpen() ? table.mappedName(file.get()) : std::nullopt;
    return loadedElsewhere(table, mapped.value_or(MappedName{{info.st_dev, info.st_ino}, {}}), ::getpid(),
                           [] { std::this_thread::sleep_for(aMoment); });
}

} // namespace platform
