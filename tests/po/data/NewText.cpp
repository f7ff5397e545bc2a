// A source with a text that the template does not hold, which the
// comparison of the template against the sources must catch.
#include "Words.h"

std::string newText(const rules::Words& words)
{
    return words.text("A text that no template holds yet.");
}
