/*
 * Checks the advice shown when a file cannot be written, and the examination that gathers the
 * facts for it. The table builds its refusals by hand, so the wording for Windows and for Wine can
 * both be tested on one system, and a single parametrised test searches each advice for parts it
 * must and must not have. The last test examines a real file instead and has to run under Wine.
 */
#include "CurrentFolderGuard.h"
#include "TemporaryFolder.h"
#include "Utf16.h"
#include "WineHost.h"
#include "WriteRefusalAdvice.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>
#include <windows.h>

namespace {

using Kind = platform::WriteRefusal::Kind;

// One refusal with the parts its advice must contain and those it must not. An empty "leads" asks
// nothing, since every text begins with the empty string.
struct AdviceCase {
    const char* name;
    platform::WriteRefusal refusal;
    std::vector<std::string> says;
    std::vector<std::string> never;
    // What the advice begins with, where it must lead with the cause.
    std::string leads = {};
};

// GoogleTest finds this through the namespace of AdviceCase, so it has to stay beside the type. It
// makes a failing case print its name.
void PrintTo(const AdviceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The three empty values are the Linux path, the Linux user and whether that user owns the file,
// none of which applies on Windows.
platform::WriteRefusal onWindows(Kind kind)
{
    return {kind, "FileManager.dll", false, std::nullopt, std::nullopt, std::nullopt};
}

// The owner has three states: the user, somebody else, or unknown when empty. Leaving the path out
// gives the usual one, while passing std::nullopt stands for a path that could not be found.
platform::WriteRefusal underWine(Kind kind, std::optional<bool> owned,
                                 std::optional<std::string> path = "/home/ann/Games/SH3/FileManager.dll")
{
    return {kind, "FileManager.dll", true, std::move(path), "ann", owned};
}

class WriteRefusalAdvice : public testing::TestWithParam<AdviceCase> {};

} // namespace

// The advice names the file, never its folder, and speaks of what the
// system it runs on has.
TEST_P(WriteRefusalAdvice, SaysWhatMustChangeInTheTermsOfTheSystem)
{
    const std::string advice = platform::adviceFor(rules::englishWords(), GetParam().refusal);
    EXPECT_NE(advice.find("FileManager.dll"), std::string::npos) << advice;
    EXPECT_EQ(advice.find("folder can be written"), std::string::npos) << advice;
    for (const std::string& part : GetParam().says)
        EXPECT_NE(advice.find(part), std::string::npos) << "no \"" << part << "\" in: " << advice;
    for (const std::string& part : GetParam().never)
        EXPECT_EQ(advice.find(part), std::string::npos) << "\"" << part << "\" in: " << advice;
    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos and a match further on does not count.
    EXPECT_EQ(advice.rfind(GetParam().leads, 0), 0u) << advice;
}

// The owner decides the remedy under Wine. A read-only file of the user's own needs only its
// attribute cleared, and a denied one "chmod u+w" without chown. Another user's file needs chmod
// or chown, even when it is read-only, and then "Read-only" must not be mentioned. With the owner
// unknown, both commands are offered. None of the Wine cases may speak of an administrator.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteRefusalAdvice,
    testing::Values(
        AdviceCase{"ReadOnlyOnWindows",
                   onWindows(Kind::ReadOnly),
                   {"Clear \"Read-only\" in its Properties"},
                   {"chmod"}},
        AdviceCase{"DeniedOnWindowsNeedsAnAdministrator",
                   onWindows(Kind::AccessDenied),
                   {"Run as administrator"},
                   {"chmod", "Linux"}},
        AdviceCase{"ReadOnlyAndThePlayersOwnUnderWine",
                   underWine(Kind::ReadOnly, true),
                   {"Clear \"Read-only\" in its Properties"},
                   {"administrator"}},
        AdviceCase{"ReadOnlyAndAnotherUsersUnderWine",
                   underWine(Kind::ReadOnly, false),
                   {"/home/ann/Games/SH3/FileManager.dll", "another Linux user", "chmod", "chown", "ann"},
                   {"administrator", "Read-only"}},
        AdviceCase{"DeniedAndAnotherUsersUnderWine",
                   underWine(Kind::AccessDenied, false),
                   {"/home/ann/Games/SH3/FileManager.dll", "another Linux user", "chmod", "chown", "ann"},
                   {"administrator"},
                   "FileManager.dll, which is /home/ann/Games/SH3/FileManager.dll on Linux, belongs to another "
                   "Linux user, and its permissions do not let ann write it."},
        AdviceCase{"DeniedAndThePlayersOwnUnderWine",
                   underWine(Kind::AccessDenied, true),
                   {"/home/ann/Games/SH3/FileManager.dll", "is yours (ann)", "chmod u+w"},
                   {"administrator", "chown"}},
        AdviceCase{"DeniedWithTheOwnerUnknownUnderWine",
                   underWine(Kind::AccessDenied, std::nullopt),
                   {"/home/ann/Games/SH3/FileManager.dll", "chmod u+w", "chown"},
                   {"administrator"}},
        AdviceCase{"DeniedWithoutTheLinuxPathUnderWine",
                   underWine(Kind::AccessDenied, false, std::nullopt),
                   {"another Linux user", "chmod", "chown"},
                   {"administrator", "on Linux"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What Wine tells of a file the test made: the test's own, at its Linux path.
TEST(WriteRefusal, ExaminesTheFileAsWineSeesIt)
{
    // The Linux path, user and owner expected below are there only under Wine, so the test stops
    // here elsewhere.
    ASSERT_TRUE(platform::runsUnderWine());
    TemporaryFolder folder;
    folder.write("FileManager.dll", "the library");
    // The file is examined by its bare name, which is looked up in the current folder. Declared
    // after the folder, the guard is destroyed before it.
    CurrentFolderGuard here(folder.path());
    const platform::WriteRefusal refusal = platform::examineWriteRefusal(Kind::AccessDenied, "FileManager.dll");
    EXPECT_TRUE(refusal.underWine);
    EXPECT_EQ(refusal.name, "FileManager.dll");
    // Stops the test when there is no path, because the lines below dereference it.
    ASSERT_TRUE(refusal.linuxPath);
    EXPECT_EQ(refusal.linuxPath->front(), '/') << *refusal.linuxPath;
    EXPECT_TRUE(refusal.linuxPath->ends_with("/FileManager.dll")) << *refusal.linuxPath;
    // The same file, seen from Linux through Wine's root of it all.
    const std::wstring throughRoot = L"Z:" + platform::wideFromUtf8(*refusal.linuxPath);
    // Opening the path through Wine's Z: drive proves that it leads to an existing file and does
    // not merely look right.
    EXPECT_NE(::GetFileAttributesW(throughRoot.c_str()), INVALID_FILE_ATTRIBUTES) << *refusal.linuxPath;
    // Compared with a filled optional, so an unknown owner fails here just as a wrong one does.
    EXPECT_EQ(refusal.ownedByUser, std::optional<bool>(true));
    ASSERT_TRUE(refusal.linuxUser);
    EXPECT_FALSE(refusal.linuxUser->empty());
}
