/*
 * Takes the system's current ANSI code page as the game's.
 */
#include "GameCodePage.h"

#include <windows.h>

namespace platform {

CodePage gameCodePage()
{
    return CodePage(::GetACP());
}

} // namespace platform
