#include "ContentComparison.h"

#include <algorithm>

namespace rules {
namespace {

// Whether `expected` holds `read` at offset `at`: the piece is compared in
// up to three parts, before, inside and after the changed range.
bool holdsAt(const ExpectedBytes& expected, std::size_t at, std::string_view read)
{
    const std::string_view content = expected.content();
    if (at > content.size() || content.size() - at < read.size())
        return false;
    const std::size_t end = at + read.size();
    const std::size_t from = std::clamp(expected.changedAt(), at, end);
    const std::size_t to = std::clamp(expected.changedAt() + expected.changedBytes().size(), from, end);
    const std::string_view changed =
        from < to ? expected.changedBytes().substr(from - expected.changedAt(), to - from) : std::string_view();
    return content.substr(at, from - at) == read.substr(0, from - at) && changed == read.substr(from - at, to - from)
           && content.substr(to, end - to) == read.substr(to - at);
}

} // namespace

void ContentComparison::compare(std::string_view piece)
{
    m_same = m_same && holdsAt(m_expected, m_done, piece);
    m_done += piece.size();
}

} // namespace rules
