#pragma once

#include "CodePage.h"

namespace platform {

// The code page through which the game reads and writes its name field: the
// ANSI code page of the Windows that runs it. On Windows that is Windows'
// own; elsewhere the game runs under Wine, which takes it from the language
// of the user's locale (LC_ALL, LC_CTYPE, LANG), Windows-1252 where that
// names none Wine gives another page.
CodePage gameCodePage();

} // namespace platform
