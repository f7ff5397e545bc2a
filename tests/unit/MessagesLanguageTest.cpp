/*
 * Checks messagesLanguage, which picks the message catalogue from the language settings and the
 * catalogues at hand, or nothing when the program's own English is to be shown. The locale is the
 * first one set of LC_ALL, LC_MESSAGES and LANG. If it is C, POSIX or unset, the answer is English
 * whatever the LANGUAGE list says; otherwise the list is tried in order, and the locale itself
 * only when there is no list.
 */
#include "MessagesLanguage.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The catalogues the program ships.
const std::vector<std::string> Shipped = {"de", "ru", "pl", "fr", "it", "es", "cs", "hu", "ja", "zh_CN"};

struct SettingsCase {
    const char* what;
    // The rows fill this in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    rules::LanguageSettings settings;
    const char* language; // nullptr: English
    // The default lets a row leave this out; only the last row brings its own catalogues.
    std::vector<std::string> available = Shipped;

    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }
};

class MessagesLanguage : public testing::TestWithParam<SettingsCase> {};

TEST_P(MessagesLanguage, IsTheCatalogueGettextReads)
{
    const SettingsCase& c = GetParam();
    const std::optional<std::string> chosen = rules::messagesLanguage(c.settings, c.available);
    // Handled apart because a std::string must not be made from a null pointer.
    if (c.language == nullptr)
        EXPECT_EQ(chosen, std::nullopt);
    else
        EXPECT_EQ(chosen, std::optional<std::string>(c.language));
}

// In "pt_BR:C:de" the first name has no catalogue and C ends the search, so "de" is not reached. A
// territory may be dropped but not added: "de_AT" finds "de", while "zh" does not find "zh_CN".
INSTANTIATE_TEST_SUITE_P(
    Settings, MessagesLanguage,
    testing::Values(
        SettingsCase{"nothing_set_is_english", {"", "", "", ""}, nullptr},
        SettingsCase{"lang_alone", {"", "", "", "de_DE.UTF-8"}, "de"},
        SettingsCase{"lc_messages_over_lang", {"", "", "ru_RU.UTF-8", "de_DE.UTF-8"}, "ru"},
        SettingsCase{"lc_all_over_lc_messages", {"", "pl_PL.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8"}, "pl"},
        SettingsCase{"language_list_over_the_locale", {"fr", "", "", "de_DE.UTF-8"}, "fr"},
        SettingsCase{"language_list_falls_back_past_a_missing_catalogue", {"pt_BR:de", "", "", "en_US.UTF-8"}, "de"},
        SettingsCase{"language_list_skips_empty_names", {"::it", "", "", "en_US.UTF-8"}, "it"},
        SettingsCase{"language_list_without_any_catalogue_is_english", {"pt_BR:nl", "", "", "de_DE.UTF-8"},
                     nullptr},
        SettingsCase{"c_in_the_list_ends_it_in_english", {"pt_BR:C:de", "", "", "de_DE.UTF-8"}, nullptr},
        SettingsCase{"territory_falls_back_to_the_language", {"", "", "", "de_AT.UTF-8"}, "de"},
        SettingsCase{"modifier_and_code_set_are_dropped", {"", "", "", "es_ES.ISO-8859-15@euro"}, "es"},
        SettingsCase{"chinese_of_china_by_its_territory", {"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        SettingsCase{"chinese_of_taiwan_has_no_catalogue", {"", "", "", "zh_TW.UTF-8"}, nullptr},
        SettingsCase{"chinese_alone_has_no_catalogue", {"zh", "", "", "zh_CN.UTF-8"}, nullptr},
        SettingsCase{"japanese_in_the_list", {"ja_JP", "", "", "en_US.UTF-8"}, "ja"},
        SettingsCase{"english_locale_is_english", {"", "", "", "en_GB.UTF-8"}, nullptr},
        SettingsCase{"c_locale_ignores_the_list", {"de", "C", "", "de_DE.UTF-8"}, nullptr},
        SettingsCase{"posix_locale_ignores_the_list", {"de", "", "POSIX", ""}, nullptr},
        SettingsCase{"c_utf8_locale_ignores_the_list", {"de", "C.UTF-8", "", ""}, nullptr},
        SettingsCase{"unset_locale_is_c_and_ignores_the_list", {"de", "", "", ""}, nullptr},
        SettingsCase{"a_catalogue_not_found_is_passed_over", {"de:fr", "", "", "en_US.UTF-8"}, "fr", {"fr", "ja"}}));

} // namespace
