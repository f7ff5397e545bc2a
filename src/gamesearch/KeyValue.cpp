/*
 * Turns Valve's KeyValues text into a tree of KeyValue and looks keys up in it. Tokens walks the
 * text once, dropping blanks and comments, and hands readKeyValues one piece at a time. The reader
 * pairs each key with a text or a block and keeps the unfinished blocks on a stack of its own, so
 * nesting needs no recursion. One broken piece makes the whole text read as nothing, so a caller
 * never gets half a tree.
 */
#include "KeyValue.h"

#include <algorithm>

namespace gamesearch {
namespace {

// Folds A to Z only, whatever the locale; other bytes, such as those of UTF-8 letters, must match
// exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Sizes are compared first, as std::equal gets no end for b and would read past a shorter one.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The text is filled for Text alone and may be empty there, as for "", so callers must go by the
// kind.
struct Token {
    enum class Kind { Text, Open, Close, End, Broken };
    Kind kind;
    std::string text;
};

class Tokens {
public:
    explicit Tokens(std::string_view text)
        : m_text(text)
    {
    }

    Token next()
    {
        skipBlanks();
        if (m_at >= m_text.size())
            return {Token::Kind::End, {}};
        const char c = m_text[m_at];
        if (isControl(c))
            return {Token::Kind::Broken, {}};
        if (c == '{' || c == '}') {
            ++m_at;
            return {c == '{' ? Token::Kind::Open : Token::Kind::Close, {}};
        }
        if (c == '"')
            return quoted();
        return bare();
    }

    // A condition such as [$WIN32] after a key or a value, which the
    // reader passes over.
    bool skipCondition()
    {
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != '[')
            return true;
        const std::size_t close = m_text.find(']', m_at);
        if (close == std::string_view::npos)
            return false;
        // The condition itself is not evaluated: its key or value counts whatever platform it
        // names.
        m_at = close + 1;
        return true;
    }

private:
    static bool isControl(char c)
    {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // bytes without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
    }

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void skipBlanks()
    {
        while (m_at < m_text.size()) {
            if (isBlank(m_text[m_at])) {
                ++m_at;
            } else if (m_text.substr(m_at, 2) == "//") {
                // A comment on the last line may have no line break, and then ends the text.
                const std::size_t end = m_text.find('\n', m_at);
                m_at = end == std::string_view::npos ? m_text.size() : end + 1;
            } else {
                return;
            }
        }
    }

    Token quoted()
    {
        std::string text;
        // Starts past the opening quote. Line breaks and tabs are no control bytes here, so a
        // quoted text may span lines.
        for (++m_at; m_at < m_text.size(); ++m_at) {
            char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return {Token::Kind::Text, std::move(text)};
            }
            if (isControl(c))
                break;
            if (c == '\\' && m_at + 1 < m_text.size()) {
                // Steam escapes backslashes and quotes; a backslash before
                // anything else is kept, as a hand-written Windows path has it.
                const char escaped = m_text[m_at + 1];
                const char* const known = "\\\"nt";
                // The four characters leave out the literal's closing NUL. Thus C:\\Games and
                // C:\Games in quotes both give C:\Games.
                if (std::find(known, known + 4, escaped) != known + 4) {
                    ++m_at;
                    c = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                }
            }
            text += c;
        }
        return {Token::Kind::Broken, {}};
    }

    Token bare()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && !isBlank(m_text[m_at]) && !isControl(m_text[m_at]) && m_text[m_at] != '"'
               && m_text[m_at] != '{' && m_text[m_at] != '}')
            ++m_at;
        return {Token::Kind::Text, std::string(m_text.substr(start, m_at - start))};
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

const KeyValue* findKey(const std::vector<KeyValue>& keys, std::string_view name)
{
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](const KeyValue& key) { return sameIgnoringCase(key.key, name); });
    // The pointer leads into the caller's vector and holds only while that vector lives unchanged.
    return found == keys.end() ? nullptr : &*found;
}

const KeyValue* KeyValue::find(std::string_view name) const
{
    return findKey(children, name);
}

std::optional<std::vector<KeyValue>> readKeyValues(std::string_view text)
{
    // Files saved by a Windows editor start with UTF-8's byte-order mark,
    // which Steam itself reads past.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    Tokens tokens(text);
    // The blocks being read, the top level first; each last child of a
    // block below is the one being filled.
    std::vector<std::vector<KeyValue>> open(1);
    for (;;) {
        Token key = tokens.next();
        if (key.kind == Token::Kind::End) {
            if (open.size() != 1)
                return std::nullopt;
            return std::move(open.front());
        }
        if (key.kind == Token::Kind::Close) {
            if (open.size() == 1)
                return std::nullopt;
            // Moved out before pop_back destroys the block. Its parent cannot be empty, as the
            // block's key was added there before the block was opened.
            std::vector<KeyValue> children = std::move(open.back());
            open.pop_back();
            open.back().back().children = std::move(children);
            continue;
        }
        if (key.kind != Token::Kind::Text || !tokens.skipCondition())
            return std::nullopt;
        Token value = tokens.next();
        if (value.kind == Token::Kind::Text) {
            if (!tokens.skipCondition())
                return std::nullopt;
            open.back().push_back({std::move(key.text), std::move(value.text), {}, false});
        } else if (value.kind == Token::Kind::Open) {
            // The top level counts as one, so 32 blocks may lie inside each other and the 33rd is
            // refused.
            if (open.size() > KeyValueDepthLimit)
                return std::nullopt;
            open.back().push_back({std::move(key.text), {}, {}, true});
            open.emplace_back();
        } else {
            return std::nullopt;
        }
    }
}

} // namespace gamesearch
