#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rules {

// The environment's settings that the C library's gettext reads to choose
// the language of a program's messages.
struct LanguageSettings {
    std::string_view languageList; // LANGUAGE: "pt_BR:de", tried in order
    std::string_view lcAll;
    std::string_view lcMessages;
    std::string_view lang;
};

// The catalogue, of those available (named as "de" or "zh_CN"), that gettext
// reads the messages from under these settings, or none where it speaks
// English. The messages locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set; in C and POSIX (and in C.UTF-8, as Debian 13's C library
// treats it) the program speaks English and LANGUAGE is ignored.
// Otherwise each name of LANGUAGE, or else the locale's own, is tried whole
// and then as its language alone, as gettext falls back from "de_AT" to
// "de"; a "C" in the list ends it in English.
std::optional<std::string> messagesLanguage(const LanguageSettings& settings, std::span<const std::string> available);

} // namespace rules
