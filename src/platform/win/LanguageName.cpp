#include "LanguageName.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace platform {

std::string languageName(std::uint32_t language, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    std::vector<char> name(bufferSize, '\0');
    const DWORD length = ::VerLanguageNameA(language, name.data(), static_cast<DWORD>(name.size()));
    return std::string(name.data(), std::min<std::size_t>(length, bufferSize - 1));
}

} // namespace platform
