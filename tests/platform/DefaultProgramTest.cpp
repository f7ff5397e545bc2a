#include "CurrentFolderGuard.h"
#include "DefaultProgram.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The folder's name holds a space, a percent sign and a byte that is not
// valid UTF-8 (é in Windows-1252), each of which must be escaped as it is.
const std::string GameFolder = "a b%\xe9";
const std::string EscapedGameFolder = "a%20b%25%E9";

struct OpenerCase {
    const char* what;
    // What the stand-in for xdg-open does once the test lets it go on;
    // nothing when it is not on the PATH.
    std::optional<std::string> ending;
    // The desktop's answer in the end, and whether it comes only after the
    // call has answered.
    bool opened;
    const char* inDetail;
    bool refusedLater;
    bool endsByItself = true;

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
                         "while [ ! -e '" + folder.at("go") + "' ]; do /bin/sleep 0.01; done\n"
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

// What the opener's own thread hands back, kept for as long as that thread
// may still run.
struct LateAnswers {
    std::mutex lock;
    std::vector<platform::DefaultProgramResult> refusals;

    std::vector<platform::DefaultProgramResult> taken()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return refusals;
    }
};

// The call answers while the opener still waits to be let go; a refusal the
// desktop gives afterwards comes once, on the opener's thread.
TEST_P(DefaultProgram, AnswersBeforeTheOpenerEndsAndLeavesNoProcessBehind)
{
    ASSERT_EQ(folder.path().find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/"),
              std::string::npos)
        << "the expected address below assumes a temporary folder that needs no escaping";
    const auto answers = std::make_shared<LateAnswers>();
    platform::DefaultProgramResult result;
    {
        CurrentFolderGuard here(folder.at(GameFolder));
        result = platform::openWithDefaultProgram(rules::englishWords(), "ReadMe.htm",
                                                  [answers](const platform::DefaultProgramResult& r) {
            const std::lock_guard<std::mutex> hold(answers->lock);
            answers->refusals.push_back(r);
        });
    }
    if (!GetParam().ending) {
        EXPECT_FALSE(result.opened);
        EXPECT_NE(result.detail.find(GetParam().inDetail), std::string::npos) << result.detail;
        return;
    }
    EXPECT_TRUE(result.opened) << "handed on, while the opener still waits";
    EXPECT_EQ(result.detail, "");
    ASSERT_TRUE(becomesTrue([&] { return std::filesystem::exists(folder.at("pid")); }));
    EXPECT_EQ(folder.read("argument"), "file://" + folder.path() + "/" + EscapedGameFolder + "/ReadMe.htm");
    const std::string pid = folder.read("pid");
    folder.write("go", "");

    if (GetParam().refusedLater) {
        ASSERT_TRUE(becomesTrue([&] { return !answers->taken().empty(); }));
        const platform::DefaultProgramResult refusal = answers->taken().front();
        EXPECT_FALSE(refusal.opened);
        EXPECT_NE(refusal.detail.find(GetParam().inDetail), std::string::npos) << refusal.detail;
    }
    if (!GetParam().endsByItself) {
        ASSERT_TRUE(processExists(pid)) << "the opener runs the program in the foreground";
        ::kill(std::stoi(pid), SIGTERM);
    }
    EXPECT_TRUE(becomesTrue([&] { return !processExists(pid); })) << "xdg-open was left unreaped";
    if (GetParam().endsByItself) {
        EXPECT_EQ(answers->taken().size(), GetParam().refusedLater ? 1u : 0u) << "a refusal comes once";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Openers, DefaultProgram,
    testing::Values(OpenerCase{"desktop_took_it", "exit 0", true, "", false},
                    OpenerCase{"no_program_for_the_kind", "exit 3", false, "status 3", true},
                    OpenerCase{"program_failed", "exit 4", false, "status 4", true},
                    OpenerCase{"refused_seconds_later", "/bin/sleep 2.5; exit 3", false, "status 3", true},
                    OpenerCase{"program_runs_in_the_foreground", "exec /bin/sleep 60", true, "", false, false},
                    OpenerCase{"not_on_the_path", std::nullopt, false, "xdg-utils", false}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return info.param.what; });

} // namespace
