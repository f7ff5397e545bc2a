/*
 * Checks two rules that work one after the other: characterLocale picks a locale name out of three
 * environment settings, and ansiCodePageForLocale turns such a name into the number of a Windows
 * code page. Both are plain functions of their arguments, so the tests neither read nor change the
 * real environment.
 */
#include "LocaleCodePage.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The pages Wine 8 gave a program's GetACP() under these locales.
struct LocaleCase {
    const char* what;
    // Written as language, then optionally _territory, .character set and @modifier, as in
    // "sr_RS.UTF-8@latin".
    const char* locale;
    unsigned codePage;

    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.what; }
};

class LocaleCodePage : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCodePage, IsTheOneWineGivesTheGame)
{
    EXPECT_EQ(rules::ansiCodePageForLocale(GetParam().locale), GetParam().codePage);
}

// The language decides in most rows, and the character set after the dot does not: "ru_RU.KOI8-R"
// still gives 1251. Chinese needs the territory: CN and SG give 936, TW and HK give 950, also when
// a modifier follows directly as in "zh_TW@radical". A modifier counts for Serbian, where "@latin"
// turns 1252 into 1250, but "@euro" leaves Greek at 1253. Languages without an ANSI page of their
// own give 65001, the number of UTF-8, and an empty name, "C" and "POSIX" give 1252.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleCodePage,
    testing::Values(LocaleCase{"russian", "ru_RU.UTF-8", 1251}, LocaleCase{"ukrainian", "uk_UA.UTF-8", 1251},
                    LocaleCase{"polish", "pl_PL.UTF-8", 1250}, LocaleCase{"czech", "cs_CZ.UTF-8", 1250},
                    LocaleCase{"hungarian", "hu_HU.UTF-8", 1250}, LocaleCase{"greek", "el_GR.UTF-8", 1253},
                    LocaleCase{"turkish", "tr_TR.UTF-8", 1254}, LocaleCase{"hebrew", "he_IL.UTF-8", 1255},
                    LocaleCase{"arabic", "ar_EG.UTF-8", 1256}, LocaleCase{"persian", "fa_IR.UTF-8", 1256},
                    LocaleCase{"lithuanian", "lt_LT.UTF-8", 1257}, LocaleCase{"estonian", "et_EE.UTF-8", 1257},
                    LocaleCase{"vietnamese", "vi_VN.UTF-8", 1258}, LocaleCase{"thai", "th_TH.UTF-8", 874},
                    LocaleCase{"japanese", "ja_JP.UTF-8", 932}, LocaleCase{"korean", "ko_KR.UTF-8", 949},
                    LocaleCase{"chinese_of_china", "zh_CN.UTF-8", 936},
                    LocaleCase{"chinese_of_taiwan", "zh_TW.UTF-8", 950},
                    LocaleCase{"hindi_is_unicode_only", "hi_IN.UTF-8", 65001},
                    LocaleCase{"german_is_western", "de_DE.UTF-8", 1252},
                    LocaleCase{"azerbaijani_is_western", "az_AZ.UTF-8", 1252},
                    LocaleCase{"serbian_is_western", "sr_RS.UTF-8", 1252},
                    LocaleCase{"serbian_in_latin_letters", "sr_RS.UTF-8@latin", 1250},
                    LocaleCase{"kazakh_is_unicode_only", "kk_KZ.UTF-8", 65001},
                    LocaleCase{"maltese_is_unicode_only", "mt_MT.UTF-8", 65001},
                    LocaleCase{"welsh_is_western", "cy_GB.UTF-8", 1252},
                    LocaleCase{"chinese_of_hong_kong", "zh_HK.UTF-8", 950},
                    LocaleCase{"chinese_of_singapore", "zh_SG.UTF-8", 936},
                    LocaleCase{"bosnian_is_western", "bs_BA.UTF-8", 1252},
                    LocaleCase{"c_is_western", "C", 1252}, LocaleCase{"c_utf8_is_western", "C.UTF-8", 1252},
                    LocaleCase{"posix_is_western", "POSIX", 1252}, LocaleCase{"no_locale_is_western", "", 1252},
                    LocaleCase{"language_alone", "ru", 1251},
                    LocaleCase{"another_character_set_of_the_locale", "ru_RU.KOI8-R", 1251},
                    LocaleCase{"with_a_modifier", "el_GR@euro", 1253},
                    LocaleCase{"chinese_territory_before_a_modifier", "zh_TW@radical", 950}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return info.param.what; });

struct EnvironmentCase {
    const char* what;
    // An empty string in any of the three settings means that it is not set.
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* locale;

    friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.what; }
};

class CharacterLocale : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(CharacterLocale, IsTheFirstSetOfLcAllLcCtypeAndLang)
{
    // The arguments go in order of priority; as all three are text, swapping two would still
    // compile.
    EXPECT_EQ(rules::characterLocale(GetParam().lcAll, GetParam().lcCtype, GetParam().lang), GetParam().locale);
}

// Each row leaves one more of the leading settings empty, so the next one has to answer. With none
// set the result is empty, which the code page rule above takes as western, 1252.
INSTANTIATE_TEST_SUITE_P(
    Environments, CharacterLocale,
    testing::Values(EnvironmentCase{"lc_all_first", "ru_RU.UTF-8", "de_DE.UTF-8", "pl_PL.UTF-8", "ru_RU.UTF-8"},
                    EnvironmentCase{"lc_ctype_before_lang", "", "ru_RU.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"},
                    EnvironmentCase{"lang_last", "", "", "ru_RU.UTF-8", "ru_RU.UTF-8"},
                    EnvironmentCase{"none", "", "", "", ""}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return info.param.what; });

} // namespace
