#pragma once

#include <string>
#include <string_view>

// Windows' own calls take UTF-16; the behaviour speaks UTF-8.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);
