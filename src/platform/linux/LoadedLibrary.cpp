#include "LoadedLibrary.h"

#include "Holders.h"
#include "ProcessTable.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Wine and Proton load a library by mapping the file into the process, so a
// process whose memory map names the file by device and inode has it
// loaded, under whatever path or through whatever link it was reached. Only
// the processes whose maps this user may read are seen: for an ordinary user
// that is their own, which is where the game they started runs.
bool loadedByAnotherProcess(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    ProcessTable table;
    return !mappersOf(table, {info.st_dev, info.st_ino}, ::getpid()).empty();
}

} // namespace platform
