#include "CatalogueCases.h"
#include "CatalogueFiles.h"

#include "TemporaryFolder.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <libintl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// The C library's own gettext, reading the same catalogues: what the table
// expects is what a Linux program shows. gettext reads LANGUAGE only in a
// locale other than C, and this machine may have none, so the test makes
// one with localedef in a folder of its own.
class GettextAgreement : public testing::TestWithParam<CatalogueCase> {
protected:
    static void SetUpTestSuite()
    {
        locales = std::make_unique<TemporaryFolder>();
        const std::string made = locales->at("en_US.UTF-8");
        const std::string command = "localedef -i en_US -f UTF-8 '" + made + "' >'" + locales->at("localedef.log") +
                                    "' 2>&1";
        if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
            skipReason = "no localedef to make a locale with (package locales)";
            return;
        }
        // localedef fails for warnings too; what counts is the locale it leaves.
        [[maybe_unused]] const int ignored = std::system(command.c_str());
        struct stat status {};
        if (::stat(made.c_str(), &status) != 0) {
            skipReason = "localedef could not make en_US.UTF-8: " + locales->read("localedef.log");
            return;
        }
        const char* language = std::getenv("LANGUAGE");
        savedLanguage = language ? std::optional<std::string>(language) : std::nullopt;
        savedLocale = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", locales->path().c_str(), 1);
        if (!std::setlocale(LC_ALL, "en_US.UTF-8"))
            skipReason = "the C library did not take the locale localedef made";
    }

    static void TearDownTestSuite()
    {
        if (savedLanguage)
            ::setenv("LANGUAGE", savedLanguage->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
        ::unsetenv("LOCPATH");
        std::setlocale(LC_ALL, savedLocale.c_str());
        locales.reset();
    }

    void SetUp() override
    {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
    }

    static inline std::unique_ptr<TemporaryFolder> locales;
    static inline std::string skipReason;
    static inline std::optional<std::string> savedLanguage;
    static inline std::string savedLocale;
};

TEST_P(GettextAgreement, ShowsWhatTheTableExpects)
{
    const CatalogueCase& c = GetParam();
    ::setenv("LANGUAGE", c.language, 1);
    // A domain for each language: the C library keeps what it found by
    // domain and locale, not by LANGUAGE.
    const std::string domain = std::string("cases-") + c.language;
    ASSERT_NE(::bindtextdomain(domain.c_str(), CATALOGUES), nullptr);
    ASSERT_NE(::bind_textdomain_codeset(domain.c_str(), "UTF-8"), nullptr);
    const std::string shown = c.englishPlural ? ::dngettext(domain.c_str(), c.english, c.englishPlural, c.count)
                                              : ::dgettext(domain.c_str(), c.english);
    EXPECT_EQ(shown, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GettextAgreement, testing::ValuesIn(catalogueCases()),
                         [](const testing::TestParamInfo<CatalogueCase>& info) { return info.param.what; });

} // namespace
