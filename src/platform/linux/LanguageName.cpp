#include "LanguageName.h"

#include "Cp1252.h"

#include <array>
#include <unicode/uloc.h>

namespace platform {

std::string languageName(std::uint32_t language, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    // ICU knows Windows' language identifiers and names each locale in the
    // desktop's language, as Windows names them in its own.
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    uloc_getLocaleForLCID(language, locale.data(), static_cast<int32_t>(locale.size()), &status);
    if (U_FAILURE(status) || locale[0] == '\0')
        return {};
    std::array<UChar, 256> name{};
    const int32_t length = uloc_getDisplayName(locale.data(), nullptr, name.data(), static_cast<int32_t>(name.size()), &status);
    if (U_FAILURE(status))
        return {};
    std::string text = rules::cp1252FromUtf16({name.data(), static_cast<std::size_t>(length)});
    if (text.size() > bufferSize - 1)
        text.resize(bufferSize - 1);
    return text;
}

} // namespace platform
