#include "ExitNotice.h"

#include "Placed.h"

std::string exitNotice(const rules::Words& words, const std::string& reason)
{
    // TRANSLATORS: %1$s is a sentence that says why Bunkwick ends; keep the
    // space after it and the line break before the second sentence.
    const std::string notice = rules::placed(words.text("%1$s \nBunkwick will now exit."), {reason});
    // The line breaks the Windows way in every build, as it always has.
    std::string shown;
    for (const char c : notice) {
        if (c == '\n')
            shown.push_back('\r');
        shown.push_back(c);
    }
    return shown;
}
