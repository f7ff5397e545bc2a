/*
 * Loads a file's version resource twice at construction and answers later from the two buffers.
 * The first copy gives the text items: its first translation becomes the key that GetStringValue
 * builds its query path with. The second copy gives only the flags. Query leaves its answer in two
 * members that the next successful Query replaces, so its callers read them at once.
 */
#include "VersionInfo.h"

#include "FixedFileInfo.h"
#include "LanguageName.h"
#include "LastError.h"
#include "MessageBoxes.h"
#include "Placed.h"
#include "VersionBlock.h"
#include "VersionResource.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The items of kinds 1 to 10.
constexpr std::array<const char*, 10> itemNames = {
    "CompanyName",      "FileDescription", "FileVersion",    "InternalName",   "LegalCopyright",
    "LegalTrademarks",  "OriginalFilename", "ProductName",   "ProductVersion", "Comments",
};

constexpr int highestFlag = 5; // VS_FF_SPECIALBUILD
constexpr std::size_t languageNameBuffer = 256;
// Longest answer of GetStringValue with its terminating zero.
constexpr std::uint32_t longestItem = 255;

} // namespace

TVersionInfo::TVersionInfo(MessageBoxes& boxes, std::string fileName)
    : m_fileName(std::move(fileName))
{
    std::uint32_t handle = 0;
    m_infoSize = platform::fileVersionInfoSize(m_fileName, handle);
    if (m_infoSize != 0) {
        m_infoBuffer.resize(m_infoSize);
        if (platform::fileVersionInfo(m_fileName, handle, m_infoSize, m_infoBuffer.data())) {
            // The buffer must be filled before this, as GetTranslation queries it. A translation
            // of 0x040904E4 gives the language 0x0409.
            const std::uint32_t translation = GetTranslation();
            m_translationKey = rules::stringTableKey(translation);
            m_language = static_cast<std::uint16_t>(translation >> 16);
        }
    }

    m_fixedSize = platform::fileVersionInfoSize(m_fileName, handle);
    if (m_fixedSize == 0) {
        boxes.plain(rules::placed(boxes.words().text("GetFileVersionInfoSize error #:%1$s"),
                                  {std::to_string(platform::lastError())}));
        return;
    }
    // m_fixedInfo points into this buffer, so it must not be resized again later.
    m_fixedBuffer.resize(m_fixedSize);
    char* value = nullptr;
    std::uint32_t length = 0;
    if (platform::fileVersionInfo(m_fileName, 0, m_fixedSize, m_fixedBuffer.data())
        && platform::queryVersionValue(m_fixedBuffer, "\\", value, length))
        m_fixedInfo = {value, length};
}

bool TVersionInfo::Query(const std::string& path)
{
    char* value = nullptr;
    std::uint32_t length = 0;
    // A failed query leaves the earlier answer in the members, so the result must be checked
    // before they are read.
    if (!platform::queryVersionValue(m_infoBuffer, path, value, length))
        return false;
    m_queryValue = value;
    m_queryLength = length;
    return true;
}

std::uint32_t TVersionInfo::GetTranslation()
{
    if (!Query("\\VarFileInfo\\Translation"))
        return 0;
    return rules::firstTranslation({m_queryValue, m_queryLength});
}

std::string TVersionInfo::GetStringValue(const std::string& name)
{
    std::string value;
    // The length counts the terminating zero, which the - 1 drops: a length of 1 is an empty text,
    // and 300 is cut to 255 and gives 254 characters.
    if (Query("\\StringFileInfo\\" + m_translationKey + "\\" + name) && m_queryLength > 1)
        value.assign(m_queryValue, std::min(m_queryLength, longestItem) - 1);
    return value;
}

std::string TVersionInfo::GetVersionString(int kind)
{
    if (kind == 0) {
        // An empty name is kept as well, so the language is looked up once at most.
        if (!m_languageName)
            m_languageName = m_language ? platform::languageName(*m_language, languageNameBuffer) : std::string();
        return *m_languageName;
    }
    if (kind < 1 || kind > static_cast<int>(itemNames.size()))
        return {};
    return GetStringValue(itemNames[static_cast<std::size_t>(kind - 1)]);
}

bool TVersionInfo::GetFileFlag(int n) const
{
    if (n < 0 || n > highestFlag)
        return false;
    const std::optional<rules::FixedFileInfo> fixed = rules::decodeFixedFileInfo({m_fixedInfo.data(), m_fixedInfo.size()});
    // The shift binds tighter than the &: flags of 0x22 answer true for n = 1 and n = 5.
    return fixed && (fixed->fileFlags >> n & 1) != 0;
}
