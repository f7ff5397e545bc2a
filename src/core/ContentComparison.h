#pragma once

#include "ExpectedBytes.h"

#include <string_view>

namespace rules {

// Follows a file read from its start, piece by piece, and tells at the end
// whether it held exactly the expected bytes: a large file is so checked
// without a copy of it, and one that grew or shrank does not pass.
class ContentComparison {
public:
    explicit ContentComparison(const ExpectedBytes& expected) : m_expected(expected) {}

    // The next piece of the file, right after the one before.
    void compare(std::string_view piece);
    // Whether every piece so far matched and they made the whole length.
    bool matched() const { return m_same && m_done == m_expected.size(); }

private:
    ExpectedBytes m_expected;
    std::size_t m_done = 0;
    bool m_same = true;
};

} // namespace rules
