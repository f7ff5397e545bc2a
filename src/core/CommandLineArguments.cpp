/*
 * Steps over the program's name, then gathers the arguments in one pass. `quoted` makes blanks
 * part of an argument; `started` tells an empty argument from none.
 */
#include "CommandLineArguments.h"

namespace rules {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<std::string> commandLineArguments(std::string_view line)
{
    std::size_t at = 0;
    // The program's name knows no backslash rules: a path such as
    // "C:\Games\" ends at its quote.
    if (!line.empty() && line.front() == '"') {
        const std::size_t closing = line.find('"', 1);
        at = closing == std::string_view::npos ? line.size() : closing + 1;
    } else {
        while (at < line.size() && !isBlank(line[at]))
            ++at;
    }

    std::vector<std::string> arguments;
    std::string argument;
    bool started = false;
    bool quoted = false;
    while (at < line.size()) {
        const char c = line[at];
        if (isBlank(c) && !quoted) {
            // Further blanks in a run add nothing, while a pair of quotes has set `started` and
            // gives an empty argument.
            if (started)
                arguments.push_back(std::move(argument));
            // A moved-from string has no certain content, so it is emptied before reuse.
            argument.clear();
            started = false;
            ++at;
            continue;
        }
        started = true;
        if (c == '\\') {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == '\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == '"') {
                argument.append(backslashes / 2, '\\');
                // Three backslashes and a quote give one backslash and a literal quote. After an
                // even count the quote stays unread, and the next turn opens or closes the quoted
                // part with it.
                if (backslashes % 2 == 1) {
                    argument += '"';
                    ++at;
                }
            } else {
                argument.append(backslashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            // Skips the first of the two quotes here and the second below: "a""b c" gives a"b and
            // then c.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                argument += '"';
                ++at;
            }
            quoted = !quoted;
            ++at;
            continue;
        }
        argument += c;
        ++at;
    }
    // The last argument has no blank after it to end it; a quote still open ends with the line.
    if (started)
        arguments.push_back(std::move(argument));
    return arguments;
}

} // namespace rules
