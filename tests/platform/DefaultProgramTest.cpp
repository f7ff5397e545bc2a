#include "CurrentFolderGuard.h"
#include "DefaultProgram.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace {

// The folder's name holds a space, a percent sign and a byte that is not
// valid UTF-8 (é in Windows-1252), each of which must be escaped as it is.
const std::string GameFolder = "a b%\xe9";
const std::string EscapedGameFolder = "a%20b%25%E9";

struct OpenerCase {
    const char* what;
    // What the stand-in for xdg-open does; nothing when it is not on the PATH.
    std::optional<std::string> ending;
    bool opened;
    const char* inDetail;

    friend void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.what; }
};

// Whether a process of that id still exists, as a zombie too.
bool processExists(const std::string& pid)
{
    return std::filesystem::exists("/proc/" + pid);
}

template <typename Condition> bool becomesTrue(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class DefaultProgram : public testing::TestWithParam<OpenerCase> {
protected:
    void SetUp() override
    {
        folder.makeFolder("bin");
        folder.makeFolder(GameFolder);
        if (GetParam().ending) {
            folder.write("bin/xdg-open",
                         "#!/bin/sh\n"
                         "printf '%s' \"$1\" > '" + folder.at("argument") + "'\n"
                         "printf '%s' \"$$\" > '" + folder.at("pid.tmp") + "'\n"
                         "/bin/mv '" + folder.at("pid.tmp") + "' '" + folder.at("pid") + "'\n"
                         + *GetParam().ending + "\n",
                         0755);
        }
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", folder.at("bin").c_str(), 1);
    }

    void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }

    TemporaryFolder folder;
    std::string savedPath;
};

TEST_P(DefaultProgram, AnswersWhetherTheDesktopTookTheFileAndLeavesNoProcessBehind)
{
    ASSERT_EQ(folder.path().find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/"),
              std::string::npos)
        << "the expected address below assumes a temporary folder that needs no escaping";
    platform::DefaultProgramResult result;
    {
        CurrentFolderGuard here(folder.at(GameFolder));
        result = platform::openWithDefaultProgram("ReadMe.htm");
    }
    EXPECT_EQ(result.opened, GetParam().opened);
    EXPECT_NE(result.detail.find(GetParam().inDetail), std::string::npos) << result.detail;
    if (GetParam().opened) {
        EXPECT_EQ(result.detail, "");
    }
    if (!GetParam().ending)
        return;

    ASSERT_TRUE(becomesTrue([&] { return std::filesystem::exists(folder.at("pid")); }));
    EXPECT_EQ(folder.read("argument"), "file://" + folder.path() + "/" + EscapedGameFolder + "/ReadMe.htm");
    const std::string pid = folder.read("pid");
    if (processExists(pid))
        ::kill(std::stoi(pid), SIGTERM);
    EXPECT_TRUE(becomesTrue([&] { return !processExists(pid); })) << "xdg-open was left unreaped";
}

INSTANTIATE_TEST_SUITE_P(
    Openers, DefaultProgram,
    testing::Values(OpenerCase{"desktop_took_it", "exit 0", true, ""},
                    OpenerCase{"no_program_for_the_kind", "exit 3", false, "status 3"},
                    OpenerCase{"program_failed", "exit 4", false, "status 4"},
                    OpenerCase{"program_runs_in_the_foreground", "exec /bin/sleep 60", true, ""},
                    OpenerCase{"not_on_the_path", std::nullopt, false, "xdg-utils"}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return info.param.what; });

} // namespace
