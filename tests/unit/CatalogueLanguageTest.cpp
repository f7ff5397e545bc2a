/*
 * Checks how rules::catalogueLanguage picks a catalogue from the user's display languages, given
 * in order of preference. Each row of the table supplies the languages, the catalogues that exist
 * and the expected choice; the one test body hands the rule a lookup over that row's catalogues.
 */
#include "CatalogueLanguage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct LanguageCase {
    const char* what;
    std::vector<std::string> displayLanguages;
    std::vector<std::string> catalogues;
    // Empty when no catalogue serves, which means the texts stay English.
    std::optional<std::string> chosen;

    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.what; }
};

class CatalogueLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(CatalogueLanguage, IsTheFirstThatACatalogueServes)
{
    const auto& catalogues = GetParam().catalogues;
    // The lookup compares names exactly, so the rule itself must turn "zh-CN" into "zh_CN" before
    // asking.
    const auto has = [&](const std::string& name) {
        return std::find(catalogues.begin(), catalogues.end(), name) != catalogues.end();
    };
    EXPECT_EQ(rules::catalogueLanguage(GetParam().displayLanguages, has), GetParam().chosen);
}

const std::vector<std::string> shipped{"de", "ru", "pl", "fr", "it", "es", "cs", "hu", "ja", "zh_CN"};

// The whole name goes before the bare language: "pt-BR" takes "pt_BR" although "pt" is listed
// first, while "de-AT" finds no "de_AT" and falls back to "de". "zh-TW" gets nothing, because
// there is no plain "zh" and the catalogue for China must not stand in. A name with an empty
// language part, such as "-DE", is skipped and the next one tried. The case names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, CatalogueLanguage,
    testing::Values(
        LanguageCase{"region_falls_back_to_the_language", {"de-DE"}, shipped, "de"},
        LanguageCase{"language_alone", {"ru"}, shipped, "ru"},
        LanguageCase{"other_region_of_the_same_language", {"de-AT"}, shipped, "de"},
        LanguageCase{"chinese_of_china_by_its_region", {"zh-CN"}, shipped, "zh_CN"},
        LanguageCase{"chinese_with_a_script", {"zh-Hans-CN"}, shipped, "zh_CN"},
        LanguageCase{"chinese_of_taiwan_has_none", {"zh-TW"}, shipped, std::nullopt},
        LanguageCase{"whole_name_before_the_language", {"pt-BR"}, {"pt", "pt_BR"}, "pt_BR"},
        LanguageCase{"order_of_the_user_kept", {"it-IT", "de-DE"}, shipped, "it"},
        LanguageCase{"first_without_a_catalogue_passed_over", {"pt-BR", "es-ES", "fr-FR"}, shipped, "es"},
        LanguageCase{"english_has_no_catalogue", {"en-US", "de-DE"}, shipped, "de"},
        LanguageCase{"none_served_is_english", {"nl-NL", "sv-SE"}, shipped, std::nullopt},
        LanguageCase{"no_languages_is_english", {}, shipped, std::nullopt},
        LanguageCase{"no_catalogues_is_english", {"de-DE"}, {}, std::nullopt},
        LanguageCase{"empty_name_passed_over", {"", "-DE", "fr-FR"}, shipped, "fr"},
        LanguageCase{"gettext_style_name_taken_too", {"de_DE"}, shipped, "de"},
        LanguageCase{"serbian_script_kept_in_the_whole_name", {"sr-Latn-RS"}, {"sr_Latn_RS", "sr"}, "sr_Latn_RS"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.what; });

} // namespace
