#include "MessagesLanguage.h"

#include "LocaleCodePage.h"

#include <algorithm>

namespace rules {
namespace {

bool speaksEnglishAlone(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The catalogue of one locale name such as "de_AT.UTF-8@euro": the name
// without its code set and modifier, then its language alone.
std::optional<std::string> catalogueOf(std::string_view locale, std::span<const std::string> available)
{
    const std::string_view territorial = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = territorial.substr(0, territorial.find('_'));
    for (std::string_view candidate : {territorial, language}) {
        const auto found = std::find(available.begin(), available.end(), candidate);
        if (!candidate.empty() && found != available.end())
            return *found;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> messagesLanguage(const LanguageSettings& settings, std::span<const std::string> available)
{
    // The messages locale is chosen as the character locale is, from
    // LC_MESSAGES in place of LC_CTYPE.
    const std::string_view locale = characterLocale(settings.lcAll, settings.lcMessages, settings.lang);
    if (speaksEnglishAlone(locale))
        return std::nullopt;
    if (settings.languageList.empty())
        return catalogueOf(locale, available);
    std::string_view rest = settings.languageList;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view name = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (name == "C" || name == "POSIX")
            return std::nullopt;
        if (std::optional<std::string> catalogue = catalogueOf(name, available))
            return catalogue;
    }
    return std::nullopt;
}

} // namespace rules
