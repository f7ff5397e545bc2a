#pragma once

#include <optional>
#include <string>

namespace platform {

// The Documents folder of the Windows user who runs this program, as the
// user has it now, also when moved to another drive; never made here.
// Nothing where no Windows user runs it: on Linux a Windows program gets its
// Documents from the Wine prefix it runs in.
std::optional<std::string> userDocuments();

// The path as the file system resolves it, every link in it followed, so
// that a folder reached by two paths is written one way; nothing when it
// leads nowhere.
std::optional<std::string> linksFollowed(const std::string& path);

} // namespace platform
