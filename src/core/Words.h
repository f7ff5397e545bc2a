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

Words englishWords(); // gives back the English (tests, and where no catalogue applies)

// Marks a text kept before it is translated (constants, tables), so that the
// extraction finds it; the text is translated where it is shown.
constexpr const char* untranslated(const char* english)
{
    return english;
}

} // namespace rules
