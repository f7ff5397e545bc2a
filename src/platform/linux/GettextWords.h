#pragma once

#include "Words.h"

#include <string>

namespace platform {

// The C library's gettext for the program's text domain, its catalogues in
// `folder` (LANG/LC_MESSAGES/bunkwick.mo), its texts in UTF-8. The language
// is the one the messages locale and LANGUAGE choose, so the locale must be
// set first.
rules::Words gettextWords(const std::string& folder);

} // namespace platform
