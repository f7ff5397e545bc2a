#pragma once

#include "ProcessTable.h"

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

// Every process that has `file` open or mapped, each once, as far as `table`
// lets this user see; this process counts too, except for its descriptor
// `ownFd`, through which it asks.
std::vector<Holder> holdersOf(ProcessTable& table, const FileIdentity& file, pid_t self, int ownFd);

// Every process other than `self` that has `file` mapped into its memory,
// which is how a program loads a library, as far as `table` lets this user
// see. An open descriptor alone does not count.
std::vector<pid_t> mappersOf(ProcessTable& table, const FileIdentity& file, pid_t self);

// Whether a line of a memory map maps `file`.
bool mapsFile(std::string_view line, const FileIdentity& file);

// The user's answer when a file is in use, naming the programs where known.
std::string inUseDetail(const std::vector<Holder>& holders);

} // namespace platform
