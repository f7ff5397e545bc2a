#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// A file as the kernel tells files apart: its device and its inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// A file as memory maps name it: the device and inode that the kernel shows
// there, and its path. On btrfs the device is the file system's, where
// stat() gives each subvolume a device of its own, and each subvolume
// numbers its inodes afresh; a stacked file system may show the file it
// stacks on. A map of this process and one of another name the same file
// alike.
struct MappedName {
    FileIdentity file;
    std::string path;
};

struct OpenDescriptor {
    int fd = -1;
    FileIdentity file;
};

// What /proc tells of the running processes, and where the paths it names
// lead, one virtual function per question, so that a test can stand in for
// the system with processes of its own. The base class reads /proc. A
// process that this user may not look into (another user's) answers
// nothing, as do processes that have ended.
class ProcessTable {
public:
    virtual ~ProcessTable() = default;

    virtual std::vector<pid_t> processes();
    virtual std::vector<OpenDescriptor> descriptors(pid_t process);
    // The text of the process's memory map: one mapping a line, each with
    // the device ("major:minor" in hexadecimal) and inode of the file behind it.
    virtual std::string mappings(pid_t process);
    // The program's name as the kernel keeps it, with its line end.
    virtual std::string name(pid_t process);
    // How memory maps name the open file `fd`, learnt by mapping it into
    // this process for a moment; nothing when it cannot be mapped.
    virtual std::optional<MappedName> mappedName(int fd);
    // The file that a path leads to, when it leads to one.
    virtual std::optional<FileIdentity> fileAt(const std::string& path);
};

} // namespace platform
