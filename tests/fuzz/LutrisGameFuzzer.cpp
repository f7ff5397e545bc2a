// Hands arbitrary bytes to the reader of Lutris' game files (YAML), as the
// search reads each *.yml. Beyond any memory fault, undefined behaviour or
// exception that escapes, a find is a game that names neither a program
// nor a prefix, which the reader promises never to give.

#include "LutrisGameFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<platform::LutrisGame> game =
        platform::readLutrisGame(std::string_view(reinterpret_cast<const char*>(data), size));
    if (game && game->exe.empty() && game->prefix.empty())
        std::abort();
    return 0;
}
