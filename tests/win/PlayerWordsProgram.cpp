// Writes what the player would see for a text, as the Windows build's words
// give it, to the standard output as UTF-8: the catalogue chosen by the
// user's display languages among those this program carries.
// Usage: player-words TEXT              the text
//        player-words ONE OTHER COUNT   the plural form for COUNT
#include "PlayerWords.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fputs("usage: player-words TEXT | player-words ONE OTHER COUNT\n", stderr);
        return 2;
    }
    const rules::Words words = platform::playerWords();
    const std::string shown = argc == 2 ? words.text(argv[1]) : words.plural(argv[1], argv[2], std::stoul(argv[3]));
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    return 0;
}
