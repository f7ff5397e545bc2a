#pragma once

#include "ExecutablePath.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class MessageBoxes;

// Reads the version resource of a program's executable file, by default the
// running program's own, and answers for the text items of its string table
// and the flags of its fixed part.
class TVersionInfo {
public:
    // Reads the resource at once; only its language is named later, when
    // first asked for. A file without a version resource is reported here,
    // once, in the plain box; every answer is then empty or false.
    explicit TVersionInfo(MessageBoxes& boxes, std::string fileName = platform::executablePath());
    TVersionInfo(const TVersionInfo&) = delete;
    TVersionInfo& operator=(const TVersionInfo&) = delete;

    // Kind 0 is the name of the resource's language; 1 to 10 the string
    // items CompanyName, FileDescription, FileVersion, InternalName,
    // LegalCopyright, LegalTrademarks, OriginalFilename, ProductName,
    // ProductVersion, Comments. Any other kind gives an empty string.
    std::string GetVersionString(int kind);

    // Bit n (0 debug, 1 pre-release, 2 patched, 3 private build, 4 info
    // inferred, 5 special build) of the fixed part's file flags, as stored,
    // whatever the flag mask says. False for any other n.
    bool GetFileFlag(int n) const;

    // One item of the string table of the first translation by name: empty
    // when it is missing or empty, cut to 254 characters.
    std::string GetStringValue(const std::string& name);

private:
    // Queries the first copy; the answer is left in m_queryValue and m_queryLength.
    bool Query(const std::string& path);
    // The first translation: language in the upper half, code page in the lower; 0 without one.
    std::uint32_t GetTranslation();

    std::string m_fileName;
    std::vector<char> m_infoBuffer; // the first copy, for the text items
    std::uint32_t m_infoSize = 0;
    const char* m_queryValue = nullptr;
    std::uint32_t m_queryLength = 0;
    std::string m_translationKey; // language and code page as eight upper-case hexadecimal digits
    std::optional<std::uint16_t> m_language; // the first translation's, once the resource is read
    // Named on first request only: the About window never asks, and naming
    // it loads the platform's locale tables, which cost more memory than
    // the rest of the window.
    std::optional<std::string> m_languageName;
    std::vector<char> m_fixedBuffer; // the second copy, for the fixed part
    std::uint32_t m_fixedSize = 0;
    std::span<const char> m_fixedInfo; // the fixed part inside m_fixedBuffer
};
