#include "LanguageName.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <windows.h>

namespace platform {

std::string languageName(std::uint32_t language, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    // Windows cuts a name to a small buffer, Wine gives nothing then; asked
    // with room for any name, both give all of it, and it is cut here.
    std::vector<char> name(std::max<std::size_t>(bufferSize, 256), '\0');
    if (::VerLanguageNameA(language, name.data(), static_cast<DWORD>(name.size())) == 0)
        return {};
    // The count returned includes the terminating zero under Wine and not
    // on Windows; the zero itself says where the name ends on both.
    return std::string(name.data(), ::strnlen(name.data(), bufferSize - 1));
}

} // namespace platform
