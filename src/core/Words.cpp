/*
 * Gives Words that return copies of the English, taking the singular for a count of 1 alone.
 */
#include "Words.h"

namespace rules {

Words englishWords()
{
    return {[](const char* english) { return std::string(english); },
            [](const char* one, const char* other, unsigned long count) {
                return std::string(count == 1 ? one : other);
            }};
}

} // namespace rules
