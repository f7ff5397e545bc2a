// Hands arbitrary bytes to the readers of Heroic's records, as the search
// reads an installed.json and a game's settings. Beyond any memory fault,
// undefined behaviour or exception that escapes, a find is an answer the
// readers promise never to give: a game without a folder, or a prefix that
// is empty.

#include "HeroicRecords.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const gamesearch::RecordedGame& game : gamesearch::heroicInstalledGames(text)) {
        if (game.folder.empty())
            std::abort();
        // Each game's settings are asked for by the name the list gave it.
        if (const std::optional<std::string> prefix = gamesearch::heroicWinePrefix(text, game.appName);
            prefix && prefix->empty())
            std::abort();
    }
    if (const std::optional<std::string> prefix = gamesearch::heroicWinePrefix(text, "1207658691");
        prefix && prefix->empty())
        std::abort();
    return 0;
}
