#pragma once

#include "FileWrite.h"
#include "SystemCalls.h"

#include <string>
#include <string_view>

namespace platform {

// replaceFileContents making its file-system calls through `system`, so that
// each of them can be made to fail, or to end the process, where it stands.
FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk, SystemCalls& system);

} // namespace platform
