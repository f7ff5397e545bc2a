#pragma once

#include "ProcessTable.h"
#include "SystemCalls.h"

#include <string>

namespace platform {

// Earlier versions of this program saved through a full copy beside the
// library, named "." + the library's name + ".bunkwick-" + six letters or
// digits, and renamed it over the library; a save killed on the way left the
// copy behind. Removes every such copy beside the file `name` (every symbolic
// link followed) that no process has open, so that one which another copy of
// the program is still writing stays. Whatever cannot be removed stays for
// the next save to try again.
void removeLeftoverCopies(SystemCalls& system, ProcessTable& processes, const std::string& name);

// Whether `entry` is the name of such a copy of `fileName`.
bool isLeftoverCopy(const std::string& entry, const std::string& fileName);

} // namespace platform
