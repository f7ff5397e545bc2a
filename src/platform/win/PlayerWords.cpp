/*
 * Gives the player's words, which here are the English ones.
 */
#include "PlayerWords.h"

namespace platform {

rules::Words playerWords()
{
    return rules::englishWords();
}

} // namespace platform
