#include "LutrisGameFile.h"

namespace platform {

std::optional<LutrisGame> readLutrisGame(std::string_view)
{
    // Lutris runs on Linux alone; Windows' places name none of its files.
    return std::nullopt;
}

} // namespace platform
