#pragma once

#include "SystemCharacterSet.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The text of the version calls as UTF-8: each platform's test program
// instantiates it with the bytes its own calls give.
struct SystemCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

inline void PrintTo(const SystemCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemCharacterSet : public testing::TestWithParam<SystemCase> {};

TEST_P(SystemCharacterSet, ReadsTheVersionCallsText)
{
    EXPECT_EQ(platform::fromSystemCharacterSet(GetParam().bytes), GetParam().utf8);
}
