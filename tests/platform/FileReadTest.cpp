/*
 * Checks that readWholeFile reports a library it cannot open as OpenFailed, with the system's own
 * text for the reason. A child process becomes the ordinary user, does the read and sends status
 * and text through a pipe as one string. The parent, which keeps its rights, compares that string
 * with the expected one.
 */
#include "ChildProcess.h"
#include "FileRead.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct UnopenedCase {
    const char* what;
    // The library as the folder holds it: its mode, or none at all.
    bool present;
    mode_t mode;
    int reason;

    friend void PrintTo(const UnopenedCase& c, std::ostream* os) { *os << c.what; }
};

class UnopenedLibrary : public testing::TestWithParam<UnopenedCase> {};

// Read as an ordinary user reads it, whom root's rights do not let through.
TEST_P(UnopenedLibrary, IsToldApartWithTheSystemsReason)
{
    TemporaryFolder folder;
    giveToOrdinaryUser(folder.path());
    if (GetParam().present) {
        // As the owner, the reader is judged by the owner's bits: 0200 lets it write but not read,
        // so the open fails with EACCES.
        folder.write("FileManager.dll", "the library", GetParam().mode);
        giveToOrdinaryUser(folder.at("FileManager.dll"));
    }
    int answer[2];
    ASSERT_EQ(::pipe2(answer, O_CLOEXEC), 0);
    ChildProcess child([&] {
        ::close(answer[0]);
        // Codes 2 and 1 both fail the check on the ending, so a child that could not switch users
        // or send its whole answer is not mistaken for a wrong answer.
        if (!becomeOrdinaryUser())
            return 2;
        const platform::FileReadResult read = platform::readWholeFile(folder.at("FileManager.dll"));
        const std::string told = std::to_string(static_cast<int>(read.status)) + " " + read.error;
        return ::write(answer[1], told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 1;
    });
    ::close(answer[1]);
    const std::string told = readToEnd(answer[0]);
    const ChildProcess::Ending ending = child.wait();
    ASSERT_TRUE(ending.exited && ending.code == 0) << "the reader could not run as an ordinary user";
    EXPECT_EQ(told, std::to_string(static_cast<int>(platform::FileReadResult::Status::OpenFailed)) + " "
                        + std::strerror(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnopenedLibrary,
                         testing::Values(UnopenedCase{"missing", false, 0, ENOENT},
                                         UnopenedCase{"not_readable_by_the_user", true, 0200, EACCES}),
                         [](const testing::TestParamInfo<UnopenedCase>& info) { return info.param.what; });

} // namespace
