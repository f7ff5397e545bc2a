#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {

// The languages, of those given, whose catalogue of the text domain's
// messages lies where the C library's gettext looks for it: in the folder
// the domain is bound to (/usr/share/locale unless the program bound it
// elsewhere), as LANG/LC_MESSAGES/DOMAIN.mo.
std::vector<std::string> installedCatalogues(const char* domain, std::span<const std::string> languages);

} // namespace platform
