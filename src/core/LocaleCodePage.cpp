/*
 * Picks the locale that governs a program's characters and turns its name into a code page number.
 * The name is cut into language and territory; Serbian and Chinese are settled first because their
 * page depends on more than the language, and the rest is looked up in the table. Names are
 * compared as written, so letter case counts.
 */
#include "LocaleCodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rules {
namespace {

using LanguagePage = std::pair<std::string_view, unsigned>;

// The pages Wine gives its programs under a locale of each language.
constexpr auto LanguagePages = std::to_array<LanguagePage>({
    // Central and Eastern European, written in Latin letters
    {"cs", 1250}, {"hr", 1250}, {"hu", 1250}, {"pl", 1250}, {"ro", 1250},
    {"sk", 1250}, {"sl", 1250}, {"sq", 1250},
    // Cyrillic
    {"be", 1251}, {"bg", 1251}, {"ky", 1251}, {"mk", 1251}, {"mn", 1251},
    {"ru", 1251}, {"tg", 1251}, {"tt", 1251}, {"uk", 1251},
    {"el", 1253},
    {"tr", 1254},
    {"he", 1255},
    {"ar", 1256}, {"fa", 1256}, {"ug", 1256}, {"ur", 1256},
    {"et", 1257}, {"lt", 1257}, {"lv", 1257},
    {"vi", 1258},
    {"th", 874},
    {"ja", 932},
    {"ko", 949},
    // Written in Unicode alone on Windows
    {"am", 65001}, {"as", 65001}, {"bn", 65001}, {"bo", 65001}, {"dv", 65001},
    {"gu", 65001}, {"hi", 65001}, {"hy", 65001}, {"ka", 65001}, {"kk", 65001},
    {"km", 65001}, {"kn", 65001}, {"lo", 65001}, {"ml", 65001}, {"mr", 65001},
    {"mt", 65001}, {"my", 65001}, {"ne", 65001}, {"or", 65001}, {"pa", 65001},
    {"ps", 65001}, {"si", 65001}, {"ta", 65001}, {"te", 65001},
});

// Chinese is written in Traditional characters in these territories.
constexpr std::array<std::string_view, 3> TraditionalChineseTerritories = {"TW", "HK", "MO"};

} // namespace

std::string_view characterLocale(std::string_view lcAll, std::string_view lcCtype, std::string_view lang)
{
    // Order is precedence. An unset variable has to come in as an empty view, and one set to
    // nothing is passed over in the same way.
    for (std::string_view locale : {lcAll, lcCtype, lang}) {
        if (!locale.empty())
            return locale;
    }
    return {};
}

unsigned ansiCodePageForLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const std::size_t territoryStart = locale.find('_');
    // In "zh_TW.UTF-8" the '_' is at 2 and the '.' at 5, so 5 - 2 - 1 = 2 characters give "TW".
    // With no '.' or '@' the end is npos and the count is huge, which substr cuts to the end of
    // the name.
    const std::string_view territory =
        territoryStart == std::string_view::npos
            ? std::string_view()
            : locale.substr(territoryStart + 1, locale.find_first_of(".@", territoryStart) - territoryStart - 1);
    // Serbian in Latin letters; Wine gives Serbian otherwise the Western page.
    if (language == "sr" && locale.ends_with("@latin"))
        return 1250;
    // A bare "zh" has an empty territory, which is not in the list, and so gets 936 like "zh_CN";
    // "zh_HK" gets 950. The code set has no say.
    if (language == "zh") {
        const bool traditional = std::find(TraditionalChineseTerritories.begin(), TraditionalChineseTerritories.end(),
                                           territory) != TraditionalChineseTerritories.end();
        return traditional ? 950 : 936;
    }
    const auto found = std::find_if(LanguagePages.begin(), LanguagePages.end(),
                                    [&](const LanguagePage& page) { return page.first == language; });
    // Whatever the table lacks lands on 1252: "de", "C", an empty name, and "sr_RS" without the
    // Latin modifier.
    return found == LanguagePages.end() ? 1252 : found->second;
}

} // namespace rules
