/*
 * Derives the code page from the locale variables LC_ALL, LC_CTYPE and LANG, passed in that order,
 * an unset one read as empty.
 */
#include "GameCodePage.h"

#include "LocaleCodePage.h"

#include <cstdlib>

namespace platform {
namespace {

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

CodePage gameCodePage()
{
    return CodePage(rules::ansiCodePageForLocale(
        rules::characterLocale(environment("LC_ALL"), environment("LC_CTYPE"), environment("LANG"))));
}

} // namespace platform
