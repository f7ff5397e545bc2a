#pragma once

#include <string>

namespace platform {

// The full path of the running program's executable file; empty when the
// system will not tell.
std::string executablePath();

} // namespace platform
