/*
 * Supplies rows that pair a lookup in a made-up catalogue with the text it must show. A reader's
 * test walks the rows as GoogleTest parameters: language picks the catalogue, english is the key,
 * and englishPlural decides between a plain lookup and one by count. Where a catalogue has no
 * usable translation, the row expects the English text itself.
 */
#pragma once

#include <ostream>
#include <vector>

// What a program shown the made-up catalogues of tests/data/catalogues must
// show, whichever reader reads them: each language's catalogue has the
// plural rule of that real language. The C library's gettext and the
// program's own reader are both held to this one table.
struct CatalogueCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* what;
    const char* language;
    // Both the key looked up and, for want of a translation, the text shown.
    const char* english;
    const char* englishPlural; // null for a text without plural forms
    // Plays no part when englishPlural is null; such rows leave it 0.
    unsigned long count;
    const char* expected;

    friend void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.what; }
};

// Russian goes by the last digits: one for 1, 21 and 101, few for 2, 4 and 22, many for the rest,
// with 11 to 14 taken out by the last two digits. So 111 is many (111 % 100 is 11), while
// 4294967291 is one, ending in 91, and still fits a 32-bit unsigned long. Polish keeps one for 1
// alone, so 21 is many; Czech ignores last digits, so 22 is many. French counts 0 as singular,
// Hungarian does not. An unknown text follows the English rule even in Russian: 21 gives
// "folders".
inline std::vector<CatalogueCase> catalogueCases()
{
    return {
        {"russian_text", "ru", "Cancel", nullptr, 0, "Отмена"},
        {"text_beside_one_with_a_context", "ru", "Browse", nullptr, 0, "Обзор"},
        {"text_with_a_context_alone_is_english", "ru", "Open", nullptr, 0, "Open"},
        {"fuzzy_text_is_english", "ru", "Close", nullptr, 0, "Close"},
        {"untranslated_text_is_english", "ru", "Undone", nullptr, 0, "Undone"},
        {"unknown_text_is_english", "ru", "Nowhere", nullptr, 0, "Nowhere"},
        {"text_beyond_ascii", "ru", "Café %1$s", nullptr, 0, "Café %1$s (ru)"},
        {"text_of_a_plural_entry_is_its_first_form", "ru", "file", nullptr, 0, "файл"},
        {"russian_one", "ru", "file", "files", 1, "файл"},
        {"russian_few", "ru", "file", "files", 2, "файла"},
        {"russian_four_is_few", "ru", "file", "files", 4, "файла"},
        {"russian_many", "ru", "file", "files", 5, "файлов"},
        {"russian_zero_is_many", "ru", "file", "files", 0, "файлов"},
        {"russian_eleven_is_many", "ru", "file", "files", 11, "файлов"},
        {"russian_twelve_is_many", "ru", "file", "files", 12, "файлов"},
        {"russian_fourteen_is_many", "ru", "file", "files", 14, "файлов"},
        {"russian_twenty_one_is_one", "ru", "file", "files", 21, "файл"},
        {"russian_twenty_two_is_few", "ru", "file", "files", 22, "файла"},
        {"russian_one_hundred_one_is_one", "ru", "file", "files", 101, "файл"},
        {"russian_one_hundred_eleven_is_many", "ru", "file", "files", 111, "файлов"},
        {"russian_large_number", "ru", "file", "files", 4294967291UL, "файл"},
        {"unknown_plural_one_is_english", "ru", "folder", "folders", 1, "folder"},
        {"unknown_plural_other_is_english", "ru", "folder", "folders", 21, "folders"},
        {"unknown_plural_zero_is_english_other", "ru", "folder", "folders", 0, "folders"},
        {"polish_text", "pl", "Cancel", nullptr, 0, "Anuluj"},
        {"polish_one", "pl", "file", "files", 1, "plik"},
        {"polish_few", "pl", "file", "files", 3, "pliki"},
        {"polish_many", "pl", "file", "files", 5, "plików"},
        {"polish_twenty_one_is_many", "pl", "file", "files", 21, "plików"},
        {"polish_twenty_two_is_few", "pl", "file", "files", 22, "pliki"},
        {"polish_one_hundred_four_is_few", "pl", "file", "files", 104, "pliki"},
        {"polish_one_hundred_twelve_is_many", "pl", "file", "files", 112, "plików"},
        {"polish_zero_is_many", "pl", "file", "files", 0, "plików"},
        {"czech_text", "cs", "Cancel", nullptr, 0, "Zrušit"},
        {"czech_one", "cs", "file", "files", 1, "soubor"},
        {"czech_two_is_few", "cs", "file", "files", 2, "soubory"},
        {"czech_four_is_few", "cs", "file", "files", 4, "soubory"},
        {"czech_five_is_many", "cs", "file", "files", 5, "souborů"},
        {"czech_twenty_two_is_many", "cs", "file", "files", 22, "souborů"},
        {"czech_zero_is_many", "cs", "file", "files", 0, "souborů"},
        {"japanese_text", "ja", "Cancel", nullptr, 0, "キャンセル"},
        {"japanese_one_form_for_one", "ja", "file", "files", 1, "ファイル"},
        {"japanese_one_form_for_zero", "ja", "file", "files", 0, "ファイル"},
        {"japanese_one_form_for_many", "ja", "file", "files", 1000, "ファイル"},
        {"french_text", "fr", "Cancel", nullptr, 0, "Annuler"},
        {"french_zero_is_singular", "fr", "file", "files", 0, "fichier"},
        {"french_one", "fr", "file", "files", 1, "fichier"},
        {"french_two", "fr", "file", "files", 2, "fichiers"},
        {"hungarian_text", "hu", "Cancel", nullptr, 0, "Mégse"},
        {"hungarian_zero_is_plural", "hu", "file", "files", 0, "fájlok"},
        {"hungarian_one", "hu", "file", "files", 1, "fájl"},
        {"hungarian_two", "hu", "file", "files", 2, "fájlok"},
        {"german_text", "de", "Cancel", nullptr, 0, "Abbrechen"},
        {"german_rule_in_parentheses_one", "de", "file", "files", 1, "Datei"},
        {"german_rule_in_parentheses_other", "de", "file", "files", 7, "Dateien"},
    };
}
