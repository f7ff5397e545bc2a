/*
 * Exercises the registry reader, the game search, the long-path conversion and the file helpers
 * against the real Windows API. Registry values go below a key made for the test, and game folders
 * are built inside temporary folders, with a made-up library carrying the save-folder name the
 * search must report back. A search test prepares such a folder, points one search place at it
 * through the registry or a base folder, and expects exactly one copy. DeepCopy supplies the
 * folder tree for the tests beyond MAX_PATH, and LongName supplies its overlong name.
 */
#include "CopySearch.h"
#include "DirectoryWalk.h"
#include "FileRead.h"
#include "LibraryImage.h"
#include "LongPath.h"
#include "PathOnDisk.h"
#include "Registry.h"
#include "SearchWalk.h"
#include "TemporaryFolder.h"
#include "Utf16.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include <windows.h>
#include <winioctl.h>

namespace {

// A key of the test's own below HKEY_CURRENT_USER, removed when done, so
// that the session's own Steam entries stay as they are.
class TestKey {
public:
    // The tree is deleted before it is created, so that values left by a run that ended early
    // cannot reach this one. When there is nothing to delete the call merely returns an error.
    TestKey()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, wideKey().c_str());
        ::RegCreateKeyExW(HKEY_CURRENT_USER, wideKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key,
                          nullptr);
    }
    // Deletes from one level above name(), so that the parent key created on the way goes as well.
    // Two TestKeys alive at once would share one key, and the first to end would delete it under
    // the other.
    ~TestKey()
    {
        ::RegCloseKey(m_key);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Bunkwick tests");
    }
    static std::string name() { return "Software\\Bunkwick tests\\Game search"; }

    // The size is in bytes and is stored as given, which lets a test store text without its
    // closing zero. A failed ASSERT_EQ returns from this function only; the calling test goes on.
    void set(const wchar_t* value, DWORD type, const void* bytes, DWORD size) const
    {
        ASSERT_EQ(::RegSetValueExW(m_key, value, 0, type, static_cast<const BYTE*>(bytes), size), ERROR_SUCCESS);
    }
    void setText(const std::string& value, const std::string& text) const
    {
        // Registry sizes count bytes and include the closing zero. A wchar_t takes two bytes on
        // Windows, so "SH3" is stored with (3 + 1) * 2 = 8.
        const std::wstring wide = platform::wideFromUtf8(text);
        set(platform::wideFromUtf8(value).c_str(), REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * 2));
    }
    // Only the handle is closed here; the subkey itself stays until the destructor deletes the
    // tree.
    void makeSubkey(const std::string& name) const
    {
        HKEY sub = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(m_key, platform::wideFromUtf8(name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                    &sub, nullptr),
                  ERROR_SUCCESS);
        ::RegCloseKey(sub);
    }

private:
    static std::wstring wideKey() { return platform::wideFromUtf8(name()); }
    HKEY m_key = nullptr;
};

// Reads through the code under test by key name rather than through TestKey's handle, so a TestKey
// must be alive for there to be anything to find.
std::optional<std::string> readBack(const std::string& value)
{
    return platform::registryText({platform::RegistryRoot::CurrentUser, TestKey::name(), value});
}

TEST(Registry, GivesTextValuesAndNothingForOtherKinds)
{
    const TestKey key;
    key.setText("Path", "C:\\Игры\\Steam ★");
    // Written by a program that left the closing zero out.
    key.set(L"Unended", REG_SZ, L"C:\\Games", 16);
    const std::wstring expandable = L"%SystemRoot%\\Games";
    key.set(L"Expandable", REG_EXPAND_SZ, expandable.c_str(), static_cast<DWORD>((expandable.size() + 1) * 2));
    const DWORD number = 7;
    key.set(L"Number", REG_DWORD, &number, sizeof number);
    // These three bytes would pass for a path if the reader ignored the value's kind.
    key.set(L"Bytes", REG_BINARY, "C:\\", 3);

    EXPECT_EQ(readBack("Path"), "C:\\Игры\\Steam ★");
    // The 16 bytes stored are the eight characters of C:\Games and no zero, so the reader has to
    // go by the stored size and not by a terminator.
    EXPECT_EQ(readBack("Unended"), "C:\\Games");
    // What %SystemRoot% stands for differs between machines, so only the ending and the absence of
    // a percent sign are checked.
    const std::optional<std::string> expanded = readBack("Expandable");
    ASSERT_TRUE(expanded);
    EXPECT_TRUE(expanded->ends_with("\\Games") && expanded->find('%') == std::string::npos) << *expanded;
    // A value of another kind, a missing value and a missing key all give the same empty result,
    // so a caller cannot tell them apart.
    EXPECT_EQ(readBack("Number"), std::nullopt);
    EXPECT_EQ(readBack("Bytes"), std::nullopt);
    EXPECT_EQ(readBack("Missing"), std::nullopt);
    EXPECT_EQ(platform::registryText({platform::RegistryRoot::CurrentUser, TestKey::name() + "\\Missing", "Path"}),
              std::nullopt);
}

TEST(Registry, ListsAKeysSubkeys)
{
    const TestKey key;
    key.makeSubkey("1207658930");
    key.makeSubkey("Игра");
    std::vector<std::string> subkeys = platform::registrySubkeys(platform::RegistryRoot::CurrentUser, TestKey::name());
    // Sorting makes the comparison independent of the order in which the subkeys are listed.
    // Strings compare by unsigned bytes, so the digits come before the Cyrillic name, whose UTF-8
    // begins with 0xD0.
    std::sort(subkeys.begin(), subkeys.end());
    EXPECT_EQ(subkeys, (std::vector<std::string>{"1207658930", "Игра"}));
    EXPECT_TRUE(platform::registrySubkeys(platform::RegistryRoot::CurrentUser, TestKey::name() + "\\Missing").empty());
}

// The one place of Steam's folder that the test's key names, as the place
// table names the registry's own value.
std::vector<gamesearch::SearchPlace> steamNamedBy(const std::string& key)
{
    // Relies on Steam's entry standing first in the table. Only the registry source is replaced;
    // the rest of the entry stays as the program has it, so the test follows changes made there.
    gamesearch::SearchPlace steam = gamesearch::placeTable().front();
    steam.registry = {platform::RegistryRoot::CurrentUser, key, "SteamPath"};
    return {steam};
}

// Steam writes its folder in lower case with forward slashes; the copy is
// named with Windows' own separators.
TEST(GameSearch, FindsTheCopyInTheSteamFolderTheRegistryNames)
{
    const TestKey key;
    const TemporaryFolder steam;
    const std::filesystem::path game = std::filesystem::path(steam.path()) / "steamapps" / "common" / "SH3";
    std::filesystem::create_directories(game);
    // The unnamed stream is destroyed at the end of the statement, so the library is flushed and
    // closed before the search reads it. Binary mode keeps Windows from adding a carriage return
    // to each line feed byte.
    std::ofstream(game / "FileManager.dll", std::ios::binary) << makeLibraryImage(std::string("GWX"));
    std::string written = steam.path();
    // The cast to unsigned char matters for bytes above 0x7F: as negative numbers they would be
    // outside what tolower accepts.
    std::transform(written.begin(), written.end(), written.begin(), [](char c) {
        return c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    key.setText("SteamPath", written);

    const gamesearch::SearchSystem system;
    const std::atomic<bool> stop = false;
    const std::vector<gamesearch::GameCopy> copies =
        gamesearch::CopySearch(system, stop).search({}, steamNamedBy(TestKey::name())).copies;

    // The expected path keeps the registry's lower case for Steam's folder and changes only the
    // separators, while SH3 keeps the case it was created with.
    std::string shown = written;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().folder, shown + "\\steamapps\\common\\SH3");
    // GWX exists only inside the library written above, so this shows that the copy's own file was
    // read.
    EXPECT_EQ(copies.front().saveFolder, "My Documents\\GWX");
}

// Makes `link` a junction to `target`, as mklink /J does; the system's
// reason when it cannot.
std::optional<std::string> makeJunction(const std::string& link, const std::string& target)
{
    // A junction begins as an ordinary empty folder, which the reparse data set below turns into a
    // link.
    if (!::CreateDirectoryW(platform::wideFromUtf8(link).c_str(), nullptr))
        return "CreateDirectoryW failed with " + std::to_string(::GetLastError());
    // Windows opens a folder only with the backup flag. The reparse flag opens the link itself
    // rather than the place it leads to.
    const HANDLE handle = ::CreateFileW(platform::wideFromUtf8(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return "CreateFileW failed with " + std::to_string(::GetLastError());
    // The reparse data of a junction: its tag, then the name Windows follows
    // (\??\ and the path) and the name it shows, each ended by a zero.
    const std::wstring substitute = L"\\??\\" + platform::wideFromUtf8(target);
    const std::wstring print = platform::wideFromUtf8(target);
    const auto bytes = [](const std::wstring& text) { return static_cast<USHORT>(text.size() * sizeof(wchar_t)); };
    // The first eight bytes hold the tag, the data length and a reserved field, the next eight the
    // names' offsets and lengths. A target of 10 characters gives a substitute of 14, so the size
    // is 8 + 8 + 28 + 20 + 4 = 68. The vector starts zeroed, which already provides the reserved
    // field and both closing zeros.
    std::vector<unsigned char> data(8 + 8 + bytes(substitute) + bytes(print) + 2 * sizeof(wchar_t));
    const auto put = [&data](std::size_t offset, const void* value, std::size_t size) {
        std::memcpy(data.data() + offset, value, size);
    };
    const ULONG tag = IO_REPARSE_TAG_MOUNT_POINT;
    // Counts only what follows the eight-byte header: 60 of the 68 bytes in the example above.
    const USHORT dataLength = static_cast<USHORT>(data.size() - 8);
    // Offset and length of each name, in bytes, with lengths leaving out the closing zero. Offsets
    // count from byte 16, where the names begin: a substitute of 28 bytes puts the second name at
    // 28 + 2 = 30, so it is copied to byte 46.
    const USHORT names[] = {0, bytes(substitute), static_cast<USHORT>(bytes(substitute) + sizeof(wchar_t)),
                            bytes(print)};
    put(0, &tag, sizeof tag);
    put(4, &dataLength, sizeof dataLength);
    put(8, names, sizeof names);
    put(16, substitute.c_str(), bytes(substitute));
    put(16 + names[2], print.c_str(), bytes(print));
    DWORD returned = 0;
    const bool made = ::DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, data.data(), static_cast<DWORD>(data.size()),
                                        nullptr, 0, &returned, nullptr);
    // Fetched before the handle is closed, since a later call may overwrite the thread's last
    // error.
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    if (!made)
        return "FSCTL_SET_REPARSE_POINT failed with " + std::to_string(error);
    return std::nullopt;
}

// Steam runs a game whose folder in steamapps/common is a junction to
// another drive's folder, when its manifest names that folder: the search
// reads where the junction leads, judges that drive, and lists the copy.
TEST(GameSearch, FollowsAJunctionInSteamappsCommonThatAManifestNames)
{
    const TemporaryFolder steam;
    const TemporaryFolder elsewhere;
    const std::filesystem::path common = std::filesystem::path(steam.path()) / "steamapps" / "common";
    std::filesystem::create_directories(common);
    std::ofstream(common.parent_path() / "appmanifest_228280.acf")
        << R"("AppState" { "appid" "228280" "installdir" "SH3" })";
    const std::filesystem::path game = std::filesystem::path(elsewhere.path()) / "SH3";
    std::filesystem::create_directories(game);
    // The library lies only in the target folder, so the search can reach it only by following the
    // link.
    std::ofstream(game / "FileManager.dll", std::ios::binary) << makeLibraryImage(std::string("JNC"));
    const std::string link = (common / "SH3").string();
    // Without a junction the test could say nothing about the search, so it is skipped rather than
    // failed.
    if (const std::optional<std::string> failure = makeJunction(link, game.string()))
        GTEST_SKIP() << "this Wine makes no junction: " << *failure;
    ASSERT_EQ(platform::searchLinkTarget(link), game.string());

    // Steam's place in the table, found at the made-up folder.
    gamesearch::SearchPlace steamPlace = gamesearch::placeTable().front();
    // With a base folder as its starting point the place takes Steam's folder from bases, so this
    // test needs no registry key.
    steamPlace.base = gamesearch::PlaceBase::ProgramFiles;
    platform::BaseFolders bases;
    bases.programFiles = steam.path();
    const gamesearch::SearchSystem system;
    const std::atomic<bool> stop = false;
    const std::vector<gamesearch::GameCopy> copies = gamesearch::CopySearch(system, stop).search(bases, {steamPlace}).copies;
    ASSERT_EQ(copies.size(), 1u);
    // The copy is listed under the link in Steam's folder, not under the folder the link leads to.
    EXPECT_EQ(copies.front().folder, link);
    // The removal that follows takes away the junction alone; the folder it leads to is left for
    // its own cleanup.
    EXPECT_EQ(copies.front().saveFolder, "My Documents\\JNC");
    ::RemoveDirectoryW(platform::wideFromUtf8(link).c_str());
}

// A missing path gives the same answer as an ordinary folder, so no target does not mean that the
// folder exists.
TEST(GameSearch, AnOrdinaryFolderIsNoLink)
{
    const TemporaryFolder folder;
    EXPECT_EQ(platform::searchLinkTarget(folder.path()), std::nullopt);
    EXPECT_EQ(platform::searchLinkTarget(folder.at("missing")), std::nullopt);
}

// A game's folder whose library's path is longer than MAX_PATH, below a
// Steam library of a temporary folder: made and removed through paths in
// the \\?\ form, which Windows takes at any length.
class DeepCopy {
public:
    explicit DeepCopy(const std::string& name)
        : m_steam(ordinary(m_root.path()))
        , m_folder(m_steam + "\\steamapps\\common\\" + name)
    {
        // Parents come first, because CreateDirectoryW makes one level at a time. The checks are
        // EXPECT and not ASSERT, since a constructor cannot use googletest's returning assertions.
        for (const std::string& folder : {m_steam + "\\steamapps", m_steam + "\\steamapps\\common", m_folder})
            EXPECT_TRUE(::CreateDirectoryW(longForm(folder).c_str(), nullptr)) << folder;
        const HANDLE file = ::CreateFileW(longForm(library()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        const std::string image = makeLibraryImage(std::string("DEP"));
        DWORD written = 0;
        // The conditions are joined so that nothing is written through an invalid handle, and a
        // short write counts as a failure too.
        EXPECT_TRUE(file != INVALID_HANDLE_VALUE
                    && ::WriteFile(file, image.data(), static_cast<DWORD>(image.size()), &written, nullptr)
                    && written == image.size());
        ::CloseHandle(file);
    }
    // This body runs before m_root is destroyed, so the temporary folder no longer holds any
    // overlong path when its own turn comes. The library goes first and the folders from the
    // inside out, because RemoveDirectoryW takes only empty ones.
    ~DeepCopy()
    {
        ::DeleteFileW(longForm(library()).c_str());
        for (const std::string& folder : {m_folder, m_steam + "\\steamapps\\common", m_steam + "\\steamapps"})
            ::RemoveDirectoryW(longForm(folder).c_str());
    }
    // A second object with the same paths would delete the tree while the first still used it.
    DeepCopy(const DeepCopy&) = delete;
    DeepCopy& operator=(const DeepCopy&) = delete;

    const std::string& steam() const { return m_steam; }
    const std::string& folder() const { return m_folder; }
    std::string library() const { return m_folder + "\\FileManager.dll"; }

private:
    static std::string ordinary(std::string path)
    {
        std::replace(path.begin(), path.end(), '/', '\\');
        while (path.size() > 3 && path.back() == '\\')
            path.pop_back();
        return path;
    }
    static std::wstring longForm(const std::string& path) { return L"\\\\?\\" + platform::wideFromUtf8(path); }

    // Members are initialised in the order declared here, each from the one before it, so this
    // order must stay.
    TemporaryFolder m_root;
    std::string m_steam;
    std::string m_folder;
};

const std::string LongName(230, 'S');

TEST(GameSearch, FindsACopyWhoseLibraryLiesDeeperThanMaxPath)
{
    const DeepCopy copy(LongName);
    // Without this check the test could pass on a path that never reached the limit.
    ASSERT_GT(copy.library().size(), static_cast<std::size_t>(MAX_PATH));
    const TestKey key;
    key.setText("SteamPath", copy.steam());

    const gamesearch::SearchSystem system;
    const std::atomic<bool> stop = false;
    const std::vector<gamesearch::GameCopy> copies =
        gamesearch::CopySearch(system, stop).search({}, steamNamedBy(TestKey::name())).copies;

    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().folder, copy.folder());
    EXPECT_EQ(copies.front().saveFolder, "My Documents\\DEP");
}

struct WidePathCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string given;
    std::wstring expected;
};

// googletest finds this overload by the argument's type and prints the case's name instead of the
// struct's bytes.
void PrintTo(const WidePathCase& c, std::ostream* os)
{
    *os << c.name;
}

class WidePath : public testing::TestWithParam<WidePathCase> {};

TEST_P(WidePath, TakesTheLongFormOnlyNearMaxPath)
{
    // The comparison is made by hand so that a failure can show the path as UTF-8.
    EXPECT_TRUE(platform::widePath(GetParam().given) == GetParam().expected)
        << platform::utf8From(platform::widePath(GetParam().given));
}

// Widening character by character is right only because LongName is plain ASCII. It must stand
// below LongName, as globals of one file are initialised from top to bottom.
const std::wstring WideLongName(LongName.begin(), LongName.end());

INSTANTIATE_TEST_SUITE_P(
    Cases, WidePath,
    testing::Values(
        WidePathCase{"AShortPathKeepsItsOrdinaryForm", "C:/Games/SH3/FileManager.dll", L"C:/Games/SH3/FileManager.dll"},
        WidePathCase{"ALongPathOnADrive", "C:\\Games\\" + LongName + "\\FileManager.dll",
                     L"\\\\?\\C:\\Games\\" + WideLongName + L"\\FileManager.dll"},
        WidePathCase{"ALongPathWithForwardSlashesAndAStepBack",
                     "C:/Games/Other/../" + LongName + "/./FileManager.dll",
                     L"\\\\?\\C:\\Games\\" + WideLongName + L"\\FileManager.dll"},
        WidePathCase{"ALongPathOnAnotherMachine", "\\\\server\\games\\" + LongName + "\\FileManager.dll",
                     L"\\\\?\\UNC\\server\\games\\" + WideLongName + L"\\FileManager.dll"},
        WidePathCase{"APathAlreadyInTheLongForm", "\\\\?\\C:\\" + LongName,
                     L"\\\\?\\C:\\" + WideLongName}),
    [](const testing::TestParamInfo<WidePathCase>& info) { return info.param.name; });

// What a start in such a folder, or Browse to it, asks of the system.
TEST(LongPath, TheLibraryOfADeepFolderIsSeenListedAndRead)
{
    const DeepCopy copy(LongName);
    EXPECT_EQ(platform::pathKind(copy.library()), rules::PathKind::File);
    EXPECT_EQ(platform::pathKind(copy.folder()), rules::PathKind::Folder);
    std::vector<std::string> names;
    EXPECT_TRUE(platform::walkDirectory(copy.folder(), [&names](rules::FindRecord&& entry) {
        names.push_back(entry.name);
    }));
    // Looks for the one name rather than comparing the list, so other entries the walk may report
    // do no harm.
    EXPECT_NE(std::find(names.begin(), names.end(), "FileManager.dll"), names.end());
    const platform::FileReadResult read = platform::readWholeFile(copy.library());
    EXPECT_EQ(read.status, platform::FileReadResult::Status::Ok) << read.error;
    EXPECT_EQ(read.bytes, makeLibraryImage(std::string("DEP")));
}

} // namespace
