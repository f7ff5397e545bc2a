/*
 * Checks the platform functions against a real Windows file system and process: walking and
 * reading folders, the current folder, command lines, system libraries, resolved paths and files
 * held by another program. Most tests build what they need in a temporary folder, call one
 * function and compare its answer with what they put there or with what Windows itself says.
 * Objects declared after that folder, such as a guard of the current folder or a child program,
 * are destroyed before it, so that they no longer use it when it goes.
 */
#include "ChildProgram.h"
#include "CurrentFolder.h"
#include "CurrentFolderGuard.h"
#include "CommandLineArguments.h"
#include "DefaultProgram.h"
#include "DirectoryWalk.h"
#include "ExecutablePath.h"
#include "FileRead.h"
#include "PathOnDisk.h"
#include "ProgramArguments.h"
#include "Documents.h"
#include "SaveFolder.h"
#include "SystemFunction.h"
#include "TemporaryFolder.h"
#include "Utf16.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <windows.h>

#include <shellapi.h>

namespace {

// 2001-09-09 01:46:40 UTC, as a file time.
constexpr std::int64_t billionSeconds = 1000000000;
// A file time counts steps of 100 nanoseconds from 1601, ten million to a second; the number added
// is the steps from 1601 to 1970. For 1000000000 seconds the sum is 10000000000000000 +
// 116444736000000000 = 126444736000000000, which is then split into its low and high 32 bits.
FILETIME fileTimeOf(std::int64_t secondsSince1970)
{
    const auto steps = static_cast<std::uint64_t>(secondsSince1970 * 10000000 + 116444736000000000);
    return {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

TEST(DirectoryWalk, GivesEachEntryWithWindowsOwnAttributes)
{
    TemporaryFolder folder;
    folder.write("Plain.txt", "12345");
    folder.write("Secret.txt", "");
    folder.write("Locked.txt", "");
    folder.write("lower.dll", "");
    folder.makeFolder("Saves");
    ASSERT_TRUE(::SetFileAttributesA(folder.at("Secret.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(::SetFileAttributesA(folder.at("Locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    {
        // The right to write attributes is enough to set a time. The time is set after the
        // content, as writing would change it again, and the handle is closed before the walk,
        // because a folder's entry may show the new time only then.
        const HANDLE plain = ::CreateFileA(folder.at("Plain.txt").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(plain, INVALID_HANDLE_VALUE);
        const FILETIME time = fileTimeOf(billionSeconds);
        EXPECT_TRUE(::SetFileTime(plain, nullptr, nullptr, &time));
        ::CloseHandle(plain);
    }

    std::map<std::string, rules::FindRecord> seen;
    ASSERT_TRUE(platform::walkDirectory(folder.path(), [&](const rules::FindRecord& r) { seen[r.name] = r; }));

    // Counted before the lookups below: seen[...] adds an empty record for a name that is absent,
    // which would change the count.
    EXPECT_EQ(seen.size(), 7u) << "the five entries, '.' and '..'";
    EXPECT_TRUE(seen["."].attributes & rules::Directory);
    EXPECT_TRUE(seen[".."].attributes & rules::Directory);
    EXPECT_TRUE(seen["Saves"].attributes & rules::Directory);
    EXPECT_EQ(seen["Plain.txt"].size, 5u);
    EXPECT_EQ(seen["Plain.txt"].writeTime, billionSeconds);
    EXPECT_FALSE(seen["Plain.txt"].attributes & (rules::Directory | rules::Hidden | rules::ReadOnly));
    EXPECT_TRUE(seen["Secret.txt"].attributes & rules::Hidden);
    EXPECT_TRUE(seen["Locked.txt"].attributes & rules::ReadOnly);
    // Asked with count, as a lookup with [] would add the name and so hide that it was missing.
    // Map keys differ by case, so a name given back as LOWER.DLL would not be found.
    EXPECT_EQ(seen.count("lower.dll"), 1u) << "names keep their case";
}

// An entry's details can come from the walk or from a later question about a single name. Both
// ways must agree on time and attributes, or a result would depend on which way was taken.
TEST(DirectoryWalk, DetailsAskedForLaterAreThoseTheSearchGives)
{
    TemporaryFolder folder;
    folder.write("Locked.txt", "12345");
    ASSERT_TRUE(::SetFileAttributesA(folder.at("Locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    rules::FindRecord walked;
    ASSERT_TRUE(platform::walkDirectory(folder.path(), [&](const rules::FindRecord& r) {
        if (r.name == "Locked.txt")
            walked = r;
    }));
    rules::FindRecord asked;
    asked.name = "Locked.txt";
    // The record starts with a name and no details; readEntryDetails must fill in the rest and set
    // this mark.
    asked.detailed = false;
    platform::readEntryDetails(folder.path(), asked);
    EXPECT_TRUE(asked.detailed);
    EXPECT_EQ(asked.size, 5u);
    EXPECT_EQ(asked.writeTime, walked.writeTime);
    EXPECT_EQ(asked.attributes, walked.attributes);
    EXPECT_TRUE(asked.attributes & rules::ReadOnly);
}

TEST(DirectoryWalk, FailsForAFolderThatDoesNotExist)
{
    TemporaryFolder folder;
    bool visited = false;
    // A folder that cannot be walked gives false and no entry at all, which tells it from an empty
    // one, where the walk succeeds.
    EXPECT_FALSE(platform::walkDirectory(folder.at("missing"), [&](const rules::FindRecord&) { visited = true; }));
    EXPECT_FALSE(visited);
}

TEST(CurrentFolder, IsSetAndToldBack)
{
    TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: Windows does not remove a folder that
    // is a process's current one.
    CurrentFolderGuard restore{std::filesystem::current_path()};
    ASSERT_TRUE(platform::setCurrentFolder(folder.path()));
    // Compares the folders themselves, not their spelling, since one folder can be written in
    // several ways, such as with short names.
    EXPECT_TRUE(std::filesystem::equivalent(platform::currentFolder(), folder.path()));
    EXPECT_FALSE(platform::setCurrentFolder(folder.at("missing")));
    // The failed change must leave the current folder as it was.
    EXPECT_TRUE(std::filesystem::equivalent(platform::currentFolder(), folder.path()));
}

TEST(CurrentFolder, EntersAndNamesAFolderOutsideTheAnsiCodePage)
{
    TemporaryFolder folder;
    CurrentFolderGuard restore{std::filesystem::current_path()};
    // UTF-8 for "Spiele ★ 日本": none of its three last letters is in Windows-1252.
    const std::string name = "Spiele \xe2\x98\x85 \xe6\x97\xa5\xe6\x9c\xac";
    const std::string utf8 = folder.path() + "\\" + name;
    // Built from a u8string because a path made from a plain string is read in the ANSI code page
    // on Windows, which would garble these letters.
    const std::filesystem::path wide(std::u8string(utf8.begin(), utf8.end()));
    std::filesystem::create_directory(wide);
    EXPECT_EQ(platform::pathKind(utf8), rules::PathKind::Folder);
    ASSERT_TRUE(platform::setCurrentFolder(utf8));
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), wide));
    // Compares just the end of the path, byte for byte in UTF-8: the part before the name may be
    // spelled differently from folder.path().
    EXPECT_EQ(platform::currentFolder().substr(platform::currentFolder().size() - name.size()), name);
}

TEST(PathOnDisk, TellsFoldersFilesAndNothing)
{
    TemporaryFolder folder;
    folder.write("FileManager.dll", "library");
    EXPECT_EQ(platform::pathKind(folder.path()), rules::PathKind::Folder);
    EXPECT_EQ(platform::pathKind(folder.at("FileManager.dll")), rules::PathKind::File);
    EXPECT_EQ(platform::pathKind(folder.at("missing")), rules::PathKind::Missing);
    // An empty path counts as missing, not as the current folder.
    EXPECT_EQ(platform::pathKind(""), rules::PathKind::Missing);
}

TEST(ProgramArguments, AreReadFromTheWideCommandLine)
{
    // This test program is started with no arguments of its own, whatever
    // its C runtime was handed.
    char name[] = "ignored";
    // Had argv been used, the answer would hold one argument, "ignored", after the program's name.
    char* argv[] = {name, name, nullptr};
    EXPECT_EQ(platform::programArguments(2, argv), (std::vector<std::string>{}));
}

// The program splits its command line itself; the shell's own splitter is
// the judge.
TEST(CommandLineArguments, AreSplitAsTheShellSplitsThem)
{
    // The lines cover the quoting rules where splitters tend to differ. In the program's name a
    // backslash does not protect a quote, so "C:\Tools\" arg gives the argument arg. In later
    // arguments it does: "C:\SH3\" next is a single argument, C:\SH3" next, with the quote as part
    // of it.
    for (const std::string_view line : {
             R"(bunkwick.exe)",
             "bunkwick.exe \t ",
             R"("C:\Program Files\bunkwick.exe" D:\SH3)",
             R"("C:\Tools\" arg)",
             R"("bunkwick.exe"next)",
             R"("bunkwick.exe arg)",
             "b.exe  one\ttwo   three",
             R"(b.exe "C:\Ubisoft\Silent Hunter III")",
             R"(b.exe C:\Silent" "Hunter\SH3)",
             R"(b.exe "" x)",
             R"(b.exe a\\b\c\)",
             R"(b.exe a\"b \\\"c)",
             R"(b.exe "a\\" b)",
             R"(b.exe "C:\SH3\" next)",
             R"(b.exe "a""b c")",
             R"(b.exe """a b)",
             R"(b.exe "a b)",
             R"(b.exe a"""b""""c" d)",
             R"(b.exe \""" x)",
             "b.exe \"C:\\\u0418\u0433\u0440\u044b\\SH3 \u2014 \u03a9\"",
         }) {
        // The shell puts the program's name at index 0, while commandLineArguments leaves it out,
        // so the expected list starts at 1. The shell's block is freed once its strings have been
        // copied into that list.
        int count = 0;
        LPWSTR* shell = ::CommandLineToArgvW(platform::wideFromUtf8(line).c_str(), &count);
        ASSERT_TRUE(shell) << line;
        std::vector<std::string> expected;
        for (int i = 1; i < count; ++i)
            expected.push_back(platform::utf8From(shell[i]));
        ::LocalFree(shell);
        EXPECT_EQ(rules::commandLineArguments(line), expected) << line;
    }
}

TEST(SystemFunction, LoadsASystemLibraryWhenAskedAndNeverOneFromTheCurrentFolder)
{
    using PathIsRelativeCall = BOOL(WINAPI*)(LPCWSTR);
    // A real call with a relative and an absolute path shows that the address found is that of the
    // right function, not merely that it is not null.
    const auto isRelative = platform::systemFunction<PathIsRelativeCall>(L"shlwapi.dll", "PathIsRelativeW");
    ASSERT_TRUE(isRelative);
    EXPECT_TRUE(isRelative(L"SH3"));
    EXPECT_FALSE(isRelative(L"C:\\SH3"));
    EXPECT_FALSE((platform::systemFunction<PathIsRelativeCall>(L"shlwapi.dll", "NoSuchFunction")));

    // A library of that name in the current folder, the game's, is no
    // system library.
    TemporaryFolder folder;
    // The copy has to be a library that Windows can load, which the LoadLibraryW further down
    // confirms. Otherwise the lookup would fail for a broken file and prove nothing about where it
    // looks.
    ASSERT_TRUE(::CopyFileA(LOADABLE_LIBRARY, folder.at("bunkwickplanted.dll").c_str(), FALSE));
    CurrentFolderGuard here(folder.path());
    EXPECT_FALSE((platform::systemFunction<const char*>(L"bunkwickplanted.dll", "filler")));
    // The planted library must not even be loaded, since loading alone already runs a library's
    // start code.
    EXPECT_FALSE(::GetModuleHandleW(L"bunkwickplanted.dll"));

    // Nor is one of that name that something else has loaded into the
    // process from another folder, as Windows' own libraries may load one
    // from the program's folder.
    const HMODULE planted = ::LoadLibraryW(platform::wideFromUtf8(folder.at("bunkwickplanted.dll")).c_str());
    ASSERT_TRUE(planted);
    // Windows answers a bare library name with a module of that name already in the process,
    // whatever folder it came from. So this lookup fails as it must only if it does not settle for
    // the name.
    EXPECT_FALSE((platform::systemFunction<const char*>(L"bunkwickplanted.dll", "filler")));
    ::FreeLibrary(planted);
}

// The last four characters, "\SH3", are cut off before the folder is looked up: the save folder
// itself need not exist, but the Documents folder above it must.
TEST(SaveFolder, IsBelowTheUsersDocumentsFolder)
{
    const std::optional<std::string> place = gamesearch::saveFolderOfCopy("C:\\Games\\SH3", "SH3");
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->ends_with("\\Documents\\SH3")) << *place;
    // Wine makes the user's Documents folder with the prefix.
    EXPECT_EQ(platform::pathKind(place->substr(0, place->size() - 4)), rules::PathKind::Folder) << *place;
}

TEST(LinksFollowed, WritesAFolderAsTheFileSystemHasItAndAMissingOneAsNothing)
{
    TemporaryFolder folder;
    folder.makeFolder("Saves");
    const std::optional<std::string> resolved = platform::linksFollowed(folder.at("Saves"));
    ASSERT_TRUE(resolved);
    // The resolved path must still lead to the folder when it is handed to another platform
    // function.
    EXPECT_EQ(platform::pathKind(*resolved), rules::PathKind::Folder) << *resolved;
    EXPECT_TRUE(resolved->ends_with("\\Saves")) << *resolved;
    EXPECT_FALSE(resolved->starts_with("\\\\?\\")) << "a player reads the ordinary form: " << *resolved;
    EXPECT_EQ(platform::linksFollowed(folder.at("Missing")), std::nullopt);
}

TEST(FileRead, ReadsAFileAnotherProgramHasOpenForWriting)
{
    TemporaryFolder folder;
    folder.write("FileManager.dll", "the library");
    // Goes before the temporary folder does: its destructor closes the holder's input and waits
    // for its end, which lets go of the file.
    ChildProgram holder(FILE_HOLDER_PROGRAM, {"sharing", folder.at("FileManager.dll")});
    // The holder writes this once the file is open. Reading earlier could come before the holder
    // and test nothing.
    ASSERT_EQ(holder.nextLine(), "held");
    const platform::FileReadResult read = platform::readWholeFile(folder.at("FileManager.dll"));
    EXPECT_EQ(read.status, platform::FileReadResult::Status::Ok);
    EXPECT_EQ(read.bytes, "the library");
}

TEST(FileRead, AFileThatCannotBeOpenedIsToldApart)
{
    TemporaryFolder folder;
    const platform::FileReadResult missing = platform::readWholeFile(folder.at("missing.dll"));
    EXPECT_EQ(missing.status, platform::FileReadResult::Status::OpenFailed);
    folder.write("FileManager.dll", "the library");
    // Opened with no sharing, so a second open fails for as long as the holder runs, although the
    // file exists.
    ChildProgram holder(FILE_HOLDER_PROGRAM, {"exclusive", folder.at("FileManager.dll")});
    ASSERT_EQ(holder.nextLine(), "held");
    const platform::FileReadResult held = platform::readWholeFile(folder.at("FileManager.dll"));
    EXPECT_EQ(held.status, platform::FileReadResult::Status::OpenFailed);
    // Each with the system's own reason, which tells the two apart.
    EXPECT_NE(missing.error, "");
    EXPECT_NE(held.error, "");
    // Both cases have the same status, so the text alone tells a missing file from one in use.
    EXPECT_NE(missing.error, held.error);
}

TEST(ExecutablePath, IsTheRunningTestProgram)
{
    // Compared as files, since the build and Windows may write the same path differently.
    EXPECT_TRUE(std::filesystem::equivalent(platform::executablePath(), PLATFORM_TESTS_PROGRAM));
}

TEST(DefaultProgram, AMissingFileIsNotOpenedAndSaysWhy)
{
    TemporaryFolder folder;
    // The folder is new and empty, so the relative name ReadMe.htm finds no file in it.
    CurrentFolderGuard here{folder.path()};
    const platform::DefaultProgramResult result =
        platform::openWithDefaultProgram(rules::englishWords(), "ReadMe.htm", {});
    EXPECT_FALSE(result.opened);
    // The sentence is compared whole, which works because the English words are passed in above
    // instead of depending on the system's language.
    EXPECT_EQ(result.detail, "The file was not found in the program's folder.");
}

} // namespace
