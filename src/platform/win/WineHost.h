#pragma once

#include <optional>
#include <string>

namespace platform {

// Whether the program runs under Wine on Linux, where what a user can do
// about a file is said in Linux's terms. Wine's ntdll tells, and Windows'
// lacks the call.
bool runsUnderWine();

// The Linux path of a file named by its Windows path (UTF-8), under Wine;
// nothing on Windows or where Wine cannot tell.
std::optional<std::string> linuxPathOf(const std::string& windowsPath);

} // namespace platform
