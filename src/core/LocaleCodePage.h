#pragma once

#include <string_view>

namespace rules {

// The locale that decides the character set of a program: the first of
// LC_ALL, LC_CTYPE and LANG that is set and not empty, as for every program.
std::string_view characterLocale(std::string_view lcAll, std::string_view lcCtype, std::string_view lang);

// The ANSI code page Wine gives its programs under a locale such as
// "ru_RU.UTF-8": the page of Windows' own locale for that language (and,
// for Chinese, territory), whatever the locale's own character set. A
// language Windows writes only in Unicode gets UTF-8 (65001); "C", "POSIX",
// an empty locale and every other language Windows-1252.
unsigned ansiCodePageForLocale(std::string_view locale);

} // namespace rules
