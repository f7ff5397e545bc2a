/*
 * Checks that Qt's standard buttons speak the chosen language while a QtOwnWords object lives and
 * English again once it is destroyed. Each case reads the text of a newly made Cancel button
 * inside the object's scope and once more after it.
 */
#include "QtOwnWords.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

QString cancelButtonText()
{
    // A new box for each call takes its text from the translation installed at that moment.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

QString qtTranslations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

struct LanguageCase {
    const char* what;
    std::optional<std::string> language;
    const char* cancel; // as Qt's own translation has it

    // The cases are only numbered in the test names, so this label is what identifies one in the
    // output.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.what; }
};

class QtOwnWordsLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(QtOwnWordsLanguage, StandardButtonSpeaksIt)
{
    // Without the files the German case would fail as if the words were wrong.
    ASSERT_TRUE(QFile::exists(qtTranslations() + QStringLiteral("/qtbase_de.qm")))
        << "Qt's translations are missing from " << qtTranslations().toStdString()
        << ": install qt6-translations-l10n (scripts/install-deps.sh --tests)";
    const LanguageCase& c = GetParam();
    {
        const QtOwnWords words(c.language, qtTranslations());
        EXPECT_EQ(cancelButtonText(), QString::fromUtf8(c.cancel));
    }
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel")) << "Qt's words stayed after the object was gone";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtOwnWordsLanguage,
    testing::Values(LanguageCase{"english_without_a_language", std::nullopt, "Cancel"},
                    LanguageCase{"german", "de", "Abbrechen"}, LanguageCase{"russian", "ru", "Отмена"},
                    LanguageCase{"japanese", "ja", "キャンセル"},
                    LanguageCase{"chinese_of_china", "zh_CN", "取消"},
                    LanguageCase{"english_where_qt_has_no_translation", "eo", "Cancel"}));

TEST(QtOwnWords, EnglishWhereTheFolderHoldsNoTranslations)
{
    // Qt does have German, so English here shows that only the given folder is searched.
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QtOwnWords words(std::string("de"), empty.path());
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
}

} // namespace
