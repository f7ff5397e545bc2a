#pragma once

#include "ProcessTable.h"
#include "Words.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

// A process that has a file open or mapped.
struct Holder {
    pid_t process = 0;
    std::string program;
};

// A process that has a file mapped, and whether as code, which is how a
// library's code is loaded.
struct Mapper {
    pid_t process = 0;
    bool executable = false;
};

// One line of a memory map.
struct MapLine {
    std::string_view range; // "start-end", as /proc/PID/map_files names it
    bool executable = false;
    FileIdentity file;
    std::string_view path; // empty for memory that no file is behind
};

// The fields of a line of /proc/PID/maps; nothing when it is not one.
std::optional<MapLine> parseMapLine(std::string_view line);

// Every process that has `file` open or mapped, each once, as far as `table`
// lets this user see; this process counts too, except for its descriptor
// `ownFd`, through which it asks. Descriptors are told by `file`, as stat()
// names it; mappings by `mapped`, as memory maps name it.
std::vector<Holder> holdersOf(ProcessTable& table, const FileIdentity& file, const MappedName& mapped, pid_t self,
                              int ownFd);

// Every process other than `self` that has the file that `mapped` names
// mapped into its memory, each once, as far as `table` lets this user see.
// An open descriptor alone does not count.
std::vector<Mapper> mappersOf(ProcessTable& table, const MappedName& mapped, pid_t self);

// Whether a process other than `self` has the file loaded: mapped as code
// at once, or mapped otherwise both before and after `pause`. Wine reads the
// code of a library whose sections do not lie on page boundaries in the file
// into memory of its own and keeps only a few pages of the file mapped,
// read-only, for as long as the library is loaded; a program that maps the
// file to read it (a thumbnailer, an indexer) lets go of it within moments.
bool loadedElsewhere(ProcessTable& table, const MappedName& mapped, pid_t self, const std::function<void()>& pause);

// The user's answer when a file is in use, naming the programs where known,
// in the player's `words`.
std::string inUseDetail(const rules::Words& words, const std::vector<Holder>& holders);

} // namespace platform
