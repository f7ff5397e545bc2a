/*
 * Binds the text domain to its folder and to UTF-8 first, then returns two lookups, plain and by
 * count, that give back the English when no translation exists.
 */
#include "GettextWords.h"

#include <libintl.h>

namespace platform {
namespace {

constexpr const char* Domain = "bunkwick";

} // namespace

rules::Words gettextWords(const std::string& folder)
{
    bindtextdomain(Domain, folder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    return {[](const char* english) { return std::string(dgettext(Domain, english)); },
            [](const char* one, const char* other, unsigned long count) {
                return std::string(dngettext(Domain, one, other, count));
            }};
}

} // namespace platform
