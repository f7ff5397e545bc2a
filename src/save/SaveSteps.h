#pragma once

#include "HeldFile.h"
#include "ReplaceFileContents.h"

#include <functional>
#include <string>
#include <string_view>

namespace save {

// The points a Save passes, in order, once the file is held.
enum class SaveStep { Opened, Checked, Written, Flushed };

// replaceFileContents holding the file through `hold`, and telling `reached`
// of each step as it passes it, so that a test can have the system's calls
// fail, or end the process right there.
FileWriteResult replaceFileContents(const rules::Words& words, const std::string& name, std::string_view bytes,
                                    const rules::ExpectedBytes& expectedOnDisk, const platform::Hold& hold,
                                    const std::function<void(SaveStep)>& reached = {});

} // namespace save
