/*
 * Copies text with blanks cut from its ends, or with a to z raised, byte by byte and whatever the
 * locale.
 */
#include "Trimming.h"

namespace rules {

std::string trimRight(std::string_view text)
{
    auto end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string trim(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    // Text of blanks alone is used up by now, and an empty string comes back.
    return trimRight(text.substr(begin));
}

std::string upperAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

} // namespace rules
