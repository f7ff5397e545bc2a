#pragma once

#include <functional>
#include <string>

namespace rules {

// How the program's texts reach the player in the player's language. The
// English text is the key; where no translation is known it comes back unchanged.
struct Words {
    std::function<std::string(const char* english)> text;
    std::function<std::string(const char* one, const char* other, unsigned long count)> plural;
};

// The English texts themselves: for tests, and where no catalogue applies.
Words englishWords();

// A text kept as a constant before it is translated: the extraction finds it
// here, and the code that shows it passes it through Words::text.
constexpr const char* untranslated(const char* english)
{
    return english;
}

} // namespace rules
