#pragma once

#include <string>
#include <windows.h>

namespace platform {

// The system's own text for an error number, as Windows shows it to users.
std::string systemMessage(DWORD error);

} // namespace platform
