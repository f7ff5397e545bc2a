/*
 * Runs a probe program built with stack protection and judges it from outside, by its exit code
 * and the lines it printed. An overrun must end the process before it prints "returned", while a
 * write that just fits must let it finish. Further runs compare the guard values of separate
 * starts.
 */
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What Windows' own checks end a process with, as the stack guard's and the
// checked functions' failures do.
constexpr DWORD stackBufferOverrun = 0xC0000409;

struct OverrunCase {
    const char* name;
    std::vector<std::string> arguments;
    DWORD exitCode;

    friend void PrintTo(const OverrunCase& c, std::ostream* os) { *os << c.name; }
};

class Overruns : public testing::TestWithParam<OverrunCase> {};

} // namespace

TEST_P(Overruns, EndTheProgramBeforeItGoesOn)
{
    ChildProgram probe(STACK_GUARD_PROBE_PROGRAM, GetParam().arguments);
    std::vector<std::string> lines;
    // An empty line marks the end of the output, so the loop ends when the probe finishes or is
    // stopped.
    for (std::string line = probe.nextLine(); !line.empty(); line = probe.nextLine())
        lines.push_back(line);
    const DWORD exitCode = probe.waitForExit();
    EXPECT_EQ(exitCode, GetParam().exitCode) << std::hex << "exit code 0x" << exitCode;
    const bool returned = !lines.empty() && lines.back() == "returned";
    EXPECT_EQ(returned, GetParam().exitCode == 0);
}

// Lengths 16 and 8 fill the probe's two buffers exactly and return; 64 goes past either.
INSTANTIATE_TEST_SUITE_P(
    StackProtection, Overruns,
    testing::Values(OverrunCase{"BufferFilledToItsEnd", {"overrun", "16"}, 0},
                    OverrunCase{"BufferOverrunOnTheStack", {"overrun", "64"}, stackBufferOverrun},
                    OverrunCase{"CopyThatFits", {"copy", "8"}, 0},
                    OverrunCase{"CopyPastTheBuffer", {"copy", "64"}, stackBufferOverrun}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard comes from the system's random generator: a new one at each
// start, none of them zero.
TEST(StackProtection, GuardIsDrawnAnewAtEachStart)
{
    std::vector<std::string> guards;
    for (int start = 0; start < 3; ++start) {
        ChildProgram probe(STACK_GUARD_PROBE_PROGRAM, {"guard"});
        guards.push_back(probe.nextLine());
        EXPECT_EQ(probe.nextLine(), "returned");
        EXPECT_EQ(probe.waitForExit(), 0u);
        ASSERT_EQ(guards.back().size(), 16u) << guards.back();
        EXPECT_NE(guards.back(), std::string(16, '0'));
    }
    EXPECT_NE(guards[0], guards[1]);
    EXPECT_NE(guards[1], guards[2]);
    // Compared as well, since two values taking turns would pass the other two checks.
    EXPECT_NE(guards[0], guards[2]);
}
