#include "SystemsDetail.h"

#include "Placed.h"

std::string withSystemsDetail(const rules::Words& words, const std::string& advice, const std::string& detail)
{
    // TRANSLATORS: %1$s is advice to the player, %2$s the system's own words
    // on what went wrong.
    return detail.empty() ? advice : rules::placed(words.text("%1$s\n\n(%2$s)"), {advice, detail});
}
