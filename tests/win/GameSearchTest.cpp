#include "CopySearch.h"
#include "LibraryImage.h"
#include "Registry.h"
#include "TemporaryFolder.h"
#include "Utf16.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// A key of the test's own below HKEY_CURRENT_USER, removed when done, so
// that the session's own Steam entries stay as they are.
class TestKey {
public:
    TestKey()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, wideKey().c_str());
        ::RegCreateKeyExW(HKEY_CURRENT_USER, wideKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key,
                          nullptr);
    }
    ~TestKey()
    {
        ::RegCloseKey(m_key);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Bunkwick tests");
    }
    static std::string name() { return "Software\\Bunkwick tests\\Game search"; }

    void set(const wchar_t* value, DWORD type, const void* bytes, DWORD size) const
    {
        ASSERT_EQ(::RegSetValueExW(m_key, value, 0, type, static_cast<const BYTE*>(bytes), size), ERROR_SUCCESS);
    }
    void setText(const std::string& value, const std::string& text) const
    {
        const std::wstring wide = platform::wideFromUtf8(text);
        set(platform::wideFromUtf8(value).c_str(), REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * 2));
    }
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
    key.set(L"Bytes", REG_BINARY, "C:\\", 3);

    EXPECT_EQ(readBack("Path"), "C:\\Игры\\Steam ★");
    EXPECT_EQ(readBack("Unended"), "C:\\Games");
    const std::optional<std::string> expanded = readBack("Expandable");
    ASSERT_TRUE(expanded);
    EXPECT_TRUE(expanded->ends_with("\\Games") && expanded->find('%') == std::string::npos) << *expanded;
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
    std::sort(subkeys.begin(), subkeys.end());
    EXPECT_EQ(subkeys, (std::vector<std::string>{"1207658930", "Игра"}));
    EXPECT_TRUE(platform::registrySubkeys(platform::RegistryRoot::CurrentUser, TestKey::name() + "\\Missing").empty());
}

// Steam writes its folder in lower case with forward slashes; the copy is
// named with Windows' own separators.
TEST(GameSearch, FindsTheCopyInTheSteamFolderTheRegistryNames)
{
    const TestKey key;
    const TemporaryFolder steam;
    const std::filesystem::path game = std::filesystem::path(steam.path()) / "steamapps" / "common" / "SH3";
    std::filesystem::create_directories(game);
    std::ofstream(game / "FileManager.dll", std::ios::binary) << makeLibraryImage(std::string("GWX"));
    std::string written = steam.path();
    std::transform(written.begin(), written.end(), written.begin(), [](char c) {
        return c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    key.setText("SteamPath", written);

    platform::GamePlaces places;
    places.steamFolderValues = {{platform::RegistryRoot::CurrentUser, TestKey::name(), "SteamPath"}};
    const gamesearch::SearchSystem system;
    const std::atomic<bool> stop = false;
    const std::vector<gamesearch::GameCopy> copies = gamesearch::CopySearch(system, stop).search(places).copies;

    std::string shown = written;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().folder, shown + "\\steamapps\\common\\SH3");
    EXPECT_EQ(copies.front().saveFolder, "My Documents\\GWX");
}

} // namespace
