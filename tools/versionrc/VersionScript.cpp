/*
 * Compiles the text of a VERSIONINFO resource script into the bytes of a version resource. The
 * Lexer turns characters into tokens on demand, and the Parser holds one token at a time, choosing
 * each step by its kind and building a tree of VersionNode as it goes. compileVersionScript hands
 * the finished tree to buildVersionResource. Problems the lexer and parser find are thrown as
 * ScriptError and leave as a message with the line, so parsing stops at the first one.
 */
#include "VersionScript.h"

#include "ByteOrder.h"
#include "Cp1252.h"
#include "FixedFileInfo.h"
#include "VersionBlock.h"
#include "VersionNode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace rules {
namespace {

struct Token {
    enum class Kind { Word, Number, String, Comma, Begin, End, Finish };
    Kind kind = Kind::Finish;
    std::string text; // a word as written, a string's characters
    std::uint64_t number = 0;
    // Set by an L suffix; a VALUE then stores the number in four bytes instead of two.
    bool longNumber = false;
    int line = 1;
};

// Thrown with the line it concerns; turned into the result's error.
struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

bool isWordChar(char c)
{
    // The cast matters: isalnum is undefined for negative values, which bytes above 7F are where
    // char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// 0 to 15 for a digit of any base up to 16, else more than any base.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : 99;
}

// Compares without regard to case and over the full length, so begin matches BEGIN but FILEFLAGS
// does not match FILEFLAGSMASK.
bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

class Lexer {
public:
    explicit Lexer(std::string_view script) : m_script(script) {}

    Token next()
    {
        skipBlanks();
        Token token;
        token.line = m_line;
        if (m_at >= m_script.size())
            return token;
        const char c = m_script[m_at];
        if (c == '"') {
            token.kind = Token::Kind::String;
            token.text = readString();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            token.kind = Token::Kind::Number;
            readNumber(token);
        } else if (isWordChar(c)) {
            token.kind = Token::Kind::Word;
            while (m_at < m_script.size() && isWordChar(m_script[m_at]))
                token.text.push_back(m_script[m_at++]);
            // The words and the braces give the same kinds, so the parser need not tell them
            // apart; a quoted "BEGIN" stays a string.
            if (sameWord(token.text, "BEGIN"))
                token.kind = Token::Kind::Begin;
            else if (sameWord(token.text, "END"))
                token.kind = Token::Kind::End;
        } else if (c == ',' || c == '{' || c == '}') {
            token.kind = c == ',' ? Token::Kind::Comma : c == '{' ? Token::Kind::Begin : Token::Kind::End;
            token.text = std::string(1, c);
            ++m_at;
        } else {
            throw ScriptError(m_line, std::string("unexpected character '") + c + "'");
        }
        return token;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_script.size()) {
            const char c = m_script[m_at];
            if (c == '\n') {
                ++m_line;
                ++m_at;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_at;
            } else if (m_script.substr(m_at, 2) == "//") {
                // Stops on the newline rather than after it, so the next pass counts the line. A
                // comment on the last line may have none, and min turns npos into the end.
                m_at = std::min(m_script.find('\n', m_at), m_script.size());
            } else if (m_script.substr(m_at, 2) == "/*") {
                const std::size_t close = m_script.find("*/", m_at + 2);
                if (close == std::string_view::npos)
                    throw ScriptError(m_line, "a /* comment is not closed");
                // Newlines inside the comment are counted here, as the jump below skips them.
                for (std::size_t i = m_at; i < close; ++i)
                    m_line += m_script[i] == '\n';
                m_at = close + 2;
            } else {
                return;
            }
        }
    }

    // Up to `most` digits of the base, as a number.
    std::uint64_t readDigits(int base, std::size_t most)
    {
        // Stops early at the first character that is no digit of the base, leaving it unread; no
        // digits at all gives 0, so a caller that needs one compares m_at.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < most && m_at < m_script.size(); ++i) {
            const int digit = digitValue(m_script[m_at]);
            if (digit >= base)
                break;
            value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
            ++m_at;
        }
        return value;
    }

    std::string readString()
    {
        const int startLine = m_line;
        std::string text;
        ++m_at; // the opening quote
        while (true) {
            if (m_at >= m_script.size() || m_script[m_at] == '\n')
                throw ScriptError(startLine, "a string is not closed on its line");
            const char c = m_script[m_at++];
            if (c == '"') {
                // A doubled quote is one quote character: "a""b" reads as a"b. Strings that are to
                // be joined by the parser need a blank between them.
                if (m_at < m_script.size() && m_script[m_at] == '"') {
                    text.push_back('"');
                    ++m_at;
                    continue;
                }
                return text;
            }
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            if (m_at >= m_script.size())
                throw ScriptError(m_line, "a string ends in a lone backslash");
            const char escaped = m_script[m_at++];
            switch (escaped) {
            case 'n': text.push_back('\n'); break;
            case 'r': text.push_back('\r'); break;
            case 't': text.push_back('\t'); break;
            case 'a': text.push_back('\a'); break;
            case '\\': text.push_back('\\'); break;
            case '"': text.push_back('"'); break;
            // At most two digits belong to the escape, so \x414 is the letter A followed by a 4.
            case 'x': text.push_back(static_cast<char>(readDigits(16, 2))); break;
            default:
                if (escaped < '0' || escaped > '7')
                    throw ScriptError(m_line, std::string("unknown escape \\") + escaped + " in a string");
                // The first octal digit was already taken; stepping back lets readDigits see all
                // of them, so \101 gives 65, the letter A.
                --m_at;
                text.push_back(static_cast<char>(readDigits(8, 3)));
            }
        }
    }

    void readNumber(Token& token)
    {
        const bool hex = m_script.substr(m_at, 2) == "0x" || m_script.substr(m_at, 2) == "0X";
        if (hex)
            m_at += 2;
        const std::size_t first = m_at;
        // Eleven decimal or nine hexadecimal digits go past 32 bits.
        token.number = readDigits(hex ? 16 : 10, hex ? 9 : 11);
        if (m_at == first)
            throw ScriptError(m_line, "0x is not followed by hexadecimal digits");
        if (token.number > 0xFFFFFFFF)
            throw ScriptError(m_line, "a number is larger than 32 bits");
        if (m_at < m_script.size() && (m_script[m_at] == 'L' || m_script[m_at] == 'l')) {
            token.longNumber = true;
            ++m_at;
        }
        // Also catches digits beyond the cap: twelve digits such as 000000000012 leave the final 2
        // unread.
        if (m_at < m_script.size() && isWordChar(m_script[m_at]))
            throw ScriptError(m_line, "a number runs into letters or more digits");
    }

    // A view, so the script's characters must outlive the lexer.
    std::string_view m_script;
    std::size_t m_at = 0;
    int m_line = 1;
};

std::u16string utf16(std::string_view cp1252)
{
    const std::u32string text = decodeCp1252(cp1252);
    return {text.begin(), text.end()}; // Windows-1252 lies wholly in the 16-bit range
}

// Kinds without a case here carry their text, braces and commas included. Numbers appear in
// decimal, so 0x10 is reported as 16.
std::string describe(const Token& token)
{
    switch (token.kind) {
    case Token::Kind::Finish:
        return "the end of the script";
    case Token::Kind::String:
        return "the string \"" + token.text + "\"";
    case Token::Kind::Number:
        return "the number " + std::to_string(token.number);
    default:
        return "'" + token.text + "'";
    }
}

// Recursive descent with m_token as the token not yet used. Methods that read something leave
// m_token on the first token after it.
class Parser {
public:
    explicit Parser(std::string_view script) : m_lexer(script) { advance(); }

    VersionNode parse()
    {
        if (m_token.kind != Token::Kind::Number && m_token.kind != Token::Kind::Word)
            fail("a script starts with the resource's name or number, then VERSIONINFO");
        // The name or number is checked for its kind and then dropped; it does not reach the
        // result.
        advance();
        if (m_token.kind != Token::Kind::Word || !sameWord(m_token.text, "VERSIONINFO"))
            fail("expected VERSIONINFO");
        advance();
        FixedFileInfo fixed;
        // BEGIN has its own kind and so ends the loop. Statements may come in any order, and a
        // repeated one overwrites the earlier value.
        while (m_token.kind == Token::Kind::Word)
            parseFixedStatement(fixed);
        VersionNode root = binaryNode(std::u16string(VersionInfoKey), encodeFixedFileInfo(fixed));
        root.children = parseItems();
        if (m_token.kind != Token::Kind::Finish)
            fail("the script goes on after the END of VERSIONINFO");
        return root;
    }

private:
    // Reports the current token and its line, so it has to be called before advancing past the
    // offender.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ScriptError(m_token.line, what + ", found " + describe(m_token));
    }

    void advance() { m_token = m_lexer.next(); }

    std::uint32_t number(std::uint64_t most)
    {
        if (m_token.kind != Token::Kind::Number)
            fail("expected a number");
        if (m_token.number > most)
            fail("the number is larger than " + std::to_string(most));
        const auto value = static_cast<std::uint32_t>(m_token.number);
        advance();
        return value;
    }

    void comma()
    {
        if (m_token.kind != Token::Kind::Comma)
            fail("expected a comma");
        advance();
    }

    // Four 16-bit parts: major, minor, release, build.
    std::pair<std::uint32_t, std::uint32_t> version()
    {
        std::array<std::uint32_t, 4> parts{};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0)
                comma();
            parts[i] = number(0xFFFF);
        }
        // The first of each pair goes into the upper half: 1,2,3,4 gives 00010002 and 00030004 in
        // hexadecimal.
        return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
    }

    void parseFixedStatement(FixedFileInfo& fixed)
    {
        const std::string word = m_token.text;
        const std::array<std::pair<const char*, std::uint32_t FixedFileInfo::*>, 5> single = {{
            {"FILEFLAGSMASK", &FixedFileInfo::fileFlagsMask},
            {"FILEFLAGS", &FixedFileInfo::fileFlags},
            {"FILEOS", &FixedFileInfo::fileOS},
            {"FILETYPE", &FixedFileInfo::fileType},
            {"FILESUBTYPE", &FixedFileInfo::fileSubtype},
        }};
        if (sameWord(word, "FILEVERSION")) {
            advance();
            std::tie(fixed.fileVersionMS, fixed.fileVersionLS) = version();
            return;
        }
        if (sameWord(word, "PRODUCTVERSION")) {
            advance();
            std::tie(fixed.productVersionMS, fixed.productVersionLS) = version();
            return;
        }
        for (const auto& [name, field] : single) {
            if (sameWord(word, name)) {
                advance();
                fixed.*field = number(0xFFFFFFFF);
                return;
            }
        }
        fail("expected a fixed statement (FILEVERSION, PRODUCTVERSION, FILEFLAGSMASK, FILEFLAGS, FILEOS, "
             "FILETYPE, FILESUBTYPE) or BEGIN");
    }

    // Joins neighbouring strings, "ab" "cd" giving abcd; with none it returns an empty text, so
    // callers check for the first one.
    std::string strings()
    {
        std::string text;
        while (m_token.kind == Token::Kind::String) {
            text += m_token.text;
            advance();
        }
        return text;
    }

    std::u16string key(const char* statement)
    {
        if (m_token.kind != Token::Kind::String)
            fail(std::string(statement) + " wants its name as a string");
        return utf16(strings());
    }

    // Takes everything from BEGIN to its END and calls itself for nested blocks. An empty pair
    // gives an empty list; a script that ends too soon fails in the loop, as Finish is none of the
    // accepted tokens.
    std::vector<VersionNode> parseItems()
    {
        if (m_token.kind != Token::Kind::Begin)
            fail("expected BEGIN");
        advance();
        std::vector<VersionNode> items;
        while (m_token.kind != Token::Kind::End) {
            if (m_token.kind == Token::Kind::Word && sameWord(m_token.text, "BLOCK")) {
                advance();
                // Read in a statement of its own because the order in which arguments are
                // evaluated is not fixed, and the name precedes the items in the script.
                std::u16string name = key("BLOCK");
                items.push_back(groupNode(std::move(name), parseItems()));
            } else if (m_token.kind == Token::Kind::Word && sameWord(m_token.text, "VALUE")) {
                advance();
                items.push_back(parseValue());
            } else {
                fail("expected BLOCK, VALUE or END");
            }
        }
        advance();
        return items;
    }

    VersionNode parseValue()
    {
        std::u16string name = key("VALUE");
        comma();
        if (m_token.kind == Token::Kind::String) {
            VersionNode node = textNode(std::move(name), utf16(strings()));
            if (m_token.kind == Token::Kind::Comma)
                fail("a VALUE holds one string or a list of numbers, not both");
            return node;
        }
        // Numbers are packed without padding, low byte first: 0x409, 1252 becomes 09 04 E4 04, and
        // 1L becomes 01 00 00 00. A trailing comma fails, because number() then finds no number.
        std::string bytes;
        do {
            if (m_token.kind == Token::Kind::Comma)
                advance();
            // Read before number() advances, which replaces the token.
            const bool wide = m_token.longNumber;
            const std::uint32_t value = number(wide ? 0xFFFFFFFF : 0xFFFF);
            if (wide)
                appendLe32(bytes, value);
            else
                appendLe16(bytes, static_cast<std::uint16_t>(value));
        } while (m_token.kind == Token::Kind::Comma);
        if (m_token.kind == Token::Kind::String)
            fail("a VALUE holds one string or a list of numbers, not both");
        return binaryNode(std::move(name), std::move(bytes));
    }

    Lexer m_lexer;
    Token m_token;
};

} // namespace

// Returns either the resource's bytes with an empty error or no bytes with a message. A
// length_error has no line to name; other exceptions pass through.
CompiledVersionScript compileVersionScript(std::string_view script)
{
    try {
        // Inside the try because the constructor already reads the first token and can throw.
        Parser parser(script);
        return {buildVersionResource(parser.parse()), {}};
    } catch (const ScriptError& error) {
        return {{}, "line " + std::to_string(error.line) + ": " + error.what()};
    } catch (const std::length_error& error) {
        return {{}, error.what()};
    }
}

} // namespace rules
