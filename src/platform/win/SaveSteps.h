#pragma once

#include "FileWrite.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The points a Save passes, in order, once the library is held.
enum class SaveStep { Opened, Checked, Written, Flushed };

// replaceFileContents telling `reached` of each step as it passes it, so that
// the process can be ended right there.
FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk,
                                    const std::function<void(SaveStep)>& reached);

} // namespace platform
