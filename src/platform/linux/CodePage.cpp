#include "CodePage.h"

#include "Cp1252.h"
#include "Utf8.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <utility>

namespace platform {
namespace {

// The names Wine gives the ANSI code pages it picks from a locale, which
// the game reads its field through there.
constexpr std::array<std::pair<unsigned, const char*>, 15> Names = {{
    {874, "ANSI/OEM Thai"},
    {932, "ANSI/OEM Japanese Shift-JIS"},
    {936, "ANSI/OEM Simplified Chinese GBK"},
    {949, "ANSI/OEM Korean Unified Hangul"},
    {950, "ANSI/OEM Traditional Chinese Big5"},
    {1250, "ANSI Eastern Europe"},
    {1251, "ANSI Cyrillic"},
    {1252, "ANSI Latin 1"},
    {1253, "ANSI Greek"},
    {1254, "ANSI Turkish"},
    {1255, "ANSI Hebrew"},
    {1256, "ANSI Arabic"},
    {1257, "ANSI Baltic"},
    {1258, "ANSI/OEM Viet Nam"},
    {65001, "UTF-8"},
}};

// The page of most players, and of the C locale, is converted by the
// program's own table: ICU's converters, and the memory they take, are then
// loaded only for the other pages.
constexpr unsigned WesternPage = 1252;

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// ICU's converters named after Windows' own tables, which map the bytes a
// page leaves unassigned to the control characters of the same number as
// Windows does, so a field read in any single-byte page reads back the same.
Converter openConverter(unsigned number)
{
    const std::string name = number == 65001 ? "UTF-8" : "windows-" + std::to_string(number);
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

} // namespace

std::string CodePage::name() const
{
    for (const auto& [number, name] : Names) {
        if (number == m_number)
            return name;
    }
    return {};
}

std::optional<std::string> CodePage::encode(std::string_view utf8) const
{
    if (m_number == WesternPage)
        return rules::encodeCp1252(utf8);
    const Converter converter = openConverter(m_number);
    if (!converter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    int32_t units = 0;
    u_strFromUTF8(nullptr, 0, &units, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), units, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;

    // A character without bytes stops the conversion: no substitute and no
    // look-alike, as the fallback mappings would give.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFallback(converter.get(), false);
    std::string bytes(static_cast<std::size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(units, ucnv_getMaxCharSize(converter.get()))),
                      '\0');
    const int32_t length = ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                                           text.data(), units, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

std::string CodePage::decode(std::string_view bytes) const
{
    if (m_number == WesternPage)
        return rules::encodeUtf8(rules::decodeCp1252(bytes));
    const Converter converter = openConverter(m_number);
    if (!converter || bytes.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // Each byte gives at most one UTF-16 unit.
    std::u16string text(bytes.size(), u'\0');
    const int32_t units = ucnv_toUChars(converter.get(), text.data(), static_cast<int32_t>(text.size()), bytes.data(),
                                        static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    std::string utf8(static_cast<std::size_t>(units) * 3, '\0');
    int32_t length = 0;
    u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &length, text.data(), units, &status);
    if (U_FAILURE(status))
        return {};
    utf8.resize(static_cast<std::size_t>(length));
    return utf8;
}

} // namespace platform
