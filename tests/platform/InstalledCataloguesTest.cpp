#include "InstalledCatalogues.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <libintl.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> Languages = {"de", "fr", "ja", "zh_CN"};

// Only a catalogue of the domain, in the folder the domain is bound to,
// counts: a language folder without it, or with another domain's, does not.
TEST(InstalledCatalogues, AreTheBoundFoldersCataloguesOfTheDomain)
{
    const TemporaryFolder locale;
    for (const char* catalogue : {"de/LC_MESSAGES/catalogue-test.mo", "zh_CN/LC_MESSAGES/catalogue-test.mo",
                                  "ja/LC_MESSAGES/another-domain.mo"}) {
        locale.makeFolder(std::string(catalogue).substr(0, std::string(catalogue).rfind('/')));
        locale.write(catalogue, "catalogue");
    }
    locale.makeFolder("fr/LC_MESSAGES");
    ASSERT_NE(bindtextdomain("catalogue-test", locale.path().c_str()), nullptr);

    EXPECT_EQ(platform::installedCatalogues("catalogue-test", Languages), (std::vector<std::string>{"de", "zh_CN"}));
    EXPECT_EQ(platform::installedCatalogues("unbound-test", Languages), std::vector<std::string>{})
        << "a domain bound nowhere is looked for in the system's folder, which has no catalogue of it";
}

} // namespace
