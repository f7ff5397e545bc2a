/*
 * Forwards conversions between UTF-8 and UTF-16 to the platform functions.
 */
#include "WideText.h"

#include "Utf16.h"

std::wstring toWide(std::string_view utf8)
{
    return platform::wideFromUtf8(utf8);
}

std::string toUtf8(std::wstring_view wide)
{
    return platform::utf8From(wide);
}
