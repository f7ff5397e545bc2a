#include "SystemCharacterSet.h"

#include "GameCodePage.h"

namespace platform {

std::string fromSystemCharacterSet(std::string_view bytes)
{
    // The single-byte calls convert through the ANSI code page, as the game
    // reads its field.
    return gameCodePage().decode(bytes);
}

} // namespace platform
