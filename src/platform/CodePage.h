#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One of Windows' ANSI code pages, by its number: the character set through
// which a program of the single-byte calls, the game among them, reads and
// writes text. Double-byte pages (932, 936, 949, 950) and UTF-8 (65001)
// take more than one byte for some characters.
class CodePage {
public:
    explicit CodePage(unsigned number)
        : m_number(number)
    {
    }

    unsigned number() const { return m_number; }

    // The name Windows gives the page, such as "ANSI Cyrillic"; empty for a
    // page the system does not know.
    std::string name() const;

    // The bytes for UTF-8 text; nothing when a character has no byte
    // sequence in the page (no look-alike is put in its place) or the text
    // is no sound UTF-8.
    std::optional<std::string> encode(std::string_view utf8) const;

    // The text the bytes stand for, as UTF-8.
    std::string decode(std::string_view bytes) const;

private:
    unsigned m_number;
};

} // namespace platform
