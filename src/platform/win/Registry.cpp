/*
 * Reads text values and lists subkeys under the registry's current-user and local-machine roots,
 * as UTF-8. Both functions share one table of calls, filled on first use, and hold their key in an
 * OpenKey, which closes it when they return. A key that cannot be opened gives no value or an
 * empty list, and so does a system library that lacks one of the calls.
 */
#include "Registry.h"

#include "SystemFunction.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {
namespace {

// Longer texts are no folder a store writes.
constexpr DWORD LongestValueBytes = 64 * 1024;

using OpenKeyCall = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
using QueryValueCall = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using EnumKeyCall = LONG(WINAPI*)(HKEY, DWORD, LPWSTR, LPDWORD, LPDWORD, LPWSTR, LPDWORD, PFILETIME);
using CloseKeyCall = LONG(WINAPI*)(HKEY);

// The registry's calls, from the system's own library, loaded only when a
// search asks.
struct RegistryCalls {
    OpenKeyCall openKey = systemFunction<OpenKeyCall>(L"advapi32.dll", "RegOpenKeyExW");
    QueryValueCall queryValue = systemFunction<QueryValueCall>(L"advapi32.dll", "RegQueryValueExW");
    EnumKeyCall enumKey = systemFunction<EnumKeyCall>(L"advapi32.dll", "RegEnumKeyExW");
    CloseKeyCall closeKey = systemFunction<CloseKeyCall>(L"advapi32.dll", "RegCloseKey");

    // All four calls or none: a key is never opened that could not be closed.
    bool loaded() const { return openKey && queryValue && enumKey && closeKey; }
};

const RegistryCalls& calls()
{
    // Filled once, even when threads arrive together; a lookup that failed is not tried again.
    static const RegistryCalls loaded;
    return loaded;
}

// An open key, closed on every path out.
class OpenKey {
public:
    // m_key stays null when opening fails, so callers test get() before they use the key.
    OpenKey(RegistryRoot root, const std::string& key)
    {
        if (calls().loaded()
            && calls().openKey(root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE,
                               wideFromUtf8(key).c_str(), 0, KEY_READ, &m_key)
                   != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~OpenKey()
    {
        if (m_key)
            calls().closeKey(m_key);
    }
    // A copy would close the same key twice.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

std::optional<std::string> registryText(const RegistryValue& value)
{
    const OpenKey key(value.root, value.key);
    if (!key.get())
        return std::nullopt;
    const std::wstring name = wideFromUtf8(value.name);
    DWORD type = 0;
    DWORD bytes = 0;
    // Without a buffer, this call gives only the value's type and its size in bytes.
    if (calls().queryValue(key.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ) || bytes > LongestValueBytes)
        return std::nullopt;
    // A string value need not end in a zero; room for one is made.
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    // The value may have changed since its size was asked: one that outgrew the buffer fails here,
    // and the type is checked again.
    if (calls().queryValue(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes)
            != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    text.resize(std::min<std::size_t>(bytes / sizeof(wchar_t), text.size()));
    // Cuts at the first zero. "C:\G" stored with its zero is 10 bytes: 6 characters are made, 5
    // are kept above, 4 remain.
    text.resize(std::wcslen(text.c_str()));
    if (type == REG_EXPAND_SZ) {
        std::wstring expanded(LongestValueBytes / sizeof(wchar_t), L'\0');
        const DWORD length =
            ::ExpandEnvironmentStringsW(text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
        // The count includes the terminating zero, dropped below; a count above the buffer's size
        // is the room needed, and the text was not fully written.
        if (length == 0 || length > expanded.size())
            return std::nullopt;
        expanded.resize(length - 1);
        text = expanded;
    }
    return utf8From(text);
}

std::vector<std::string> registrySubkeys(RegistryRoot root, const std::string& key)
{
    std::vector<std::string> names;
    const OpenKey open(root, key);
    if (!open.get())
        return names;
    // A key's name has at most 255 characters.
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        // Set anew each round, since the call replaces the buffer's size with the length of the
        // name, zero not counted.
        DWORD length = 256;
        // The end of the list and a failure both stop here, and the names found so far are kept.
        if (calls().enumKey(open.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.push_back(utf8From(std::wstring_view(name, length)));
    }
    return names;
}

} // namespace platform
