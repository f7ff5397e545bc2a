/*
 * Runs the shared catalogue cases through rules::catalogueWords twice, once over the files in
 * CATALOGUES and once over those in its big-endian folder. Both runs expect the same texts, so
 * reading either byte order wrongly shows up as a failure.
 */
#include "CatalogueCases.h"
#include "CatalogueFiles.h"

#include "CatalogueWords.h"

#include <gtest/gtest.h>

namespace {

class ReaderAgreement : public testing::TestWithParam<CatalogueCase> {
protected:
    static std::string shown(const std::string& folder, const CatalogueCase& c)
    {
        const std::string bytes = fileBytes(catalogueFile(folder, c.language));
        // A missing file would read as no catalogue, and every case expecting
        // English would pass for it.
        EXPECT_FALSE(bytes.empty()) << catalogueFile(folder, c.language);
        // The callback hands out a view into bytes, so bytes has to outlive words.
        const rules::Words words = rules::catalogueWords([&bytes] { return std::string_view(bytes); });
        return c.englishPlural ? words.plural(c.english, c.englishPlural, c.count) : words.text(c.english);
    }
};

TEST_P(ReaderAgreement, InLittleEndianOrder)
{
    EXPECT_EQ(shown(CATALOGUES, GetParam()), GetParam().expected);
}

TEST_P(ReaderAgreement, InBigEndianOrder)
{
    EXPECT_EQ(shown(CATALOGUES "/big-endian", GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderAgreement, testing::ValuesIn(catalogueCases()),
                         [](const testing::TestParamInfo<CatalogueCase>& info) { return info.param.what; });

} // namespace
