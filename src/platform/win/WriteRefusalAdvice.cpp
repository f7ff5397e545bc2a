#include "WriteRefusalAdvice.h"

#include "SystemFunction.h"
#include "Utf16.h"
#include "WineHost.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The name of the user the program runs as: under Wine, the Linux login.
std::optional<std::string> userName()
{
    using UserNameCall = BOOL(WINAPI*)(LPWSTR, LPDWORD);
    static const auto getUserName = systemFunction<UserNameCall>(L"advapi32.dll", "GetUserNameW");
    if (!getUserName)
        return std::nullopt;
    std::vector<wchar_t> name(257, L'\0');
    DWORD length = static_cast<DWORD>(name.size());
    if (!getUserName(name.data(), &length) || length == 0)
        return std::nullopt;
    // The count includes the terminating zero.
    return utf8From({name.data(), length - 1});
}

// Whether the file's owner is the user the program runs as. Wine gives a
// file of the Linux user the user's own owner and any other user's another.
std::optional<bool> ownedByUser(const std::string& name)
{
    using FileSecurityCall = BOOL(WINAPI*)(LPCWSTR, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR, DWORD, LPDWORD);
    using OwnerCall = BOOL(WINAPI*)(PSECURITY_DESCRIPTOR, PSID*, LPBOOL);
    using OpenTokenCall = BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE);
    using TokenInformationCall = BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD, PDWORD);
    using EqualSidCall = BOOL(WINAPI*)(PSID, PSID);
    static const auto fileSecurity = systemFunction<FileSecurityCall>(L"advapi32.dll", "GetFileSecurityW");
    static const auto ownerOf = systemFunction<OwnerCall>(L"advapi32.dll", "GetSecurityDescriptorOwner");
    static const auto openToken = systemFunction<OpenTokenCall>(L"advapi32.dll", "OpenProcessToken");
    static const auto tokenInformation =
        systemFunction<TokenInformationCall>(L"advapi32.dll", "GetTokenInformation");
    static const auto equalSid = systemFunction<EqualSidCall>(L"advapi32.dll", "EqualSid");
    if (!fileSecurity || !ownerOf || !openToken || !tokenInformation || !equalSid)
        return std::nullopt;

    const std::wstring wide = wideFromUtf8(name);
    DWORD needed = 0;
    fileSecurity(wide.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (needed == 0)
        return std::nullopt;
    std::vector<char> descriptor(needed);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (!fileSecurity(wide.c_str(), OWNER_SECURITY_INFORMATION, descriptor.data(), needed, &needed)
        || !ownerOf(descriptor.data(), &owner, &defaulted) || !owner)
        return std::nullopt;

    HANDLE token = nullptr;
    if (!openToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    std::vector<char> user(256);
    DWORD userSize = 0;
    bool known = tokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &userSize);
    if (!known && userSize > user.size()) {
        user.resize(userSize);
        known = tokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &userSize);
    }
    ::CloseHandle(token);
    if (!known)
        return std::nullopt;
    return equalSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) != 0;
}

// One text of many parts. Put together by one loop: chains of + are each
// expanded in place by the optimiser, which made this file alone a dozen
// kilobytes of the executable.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

WriteRefusal examineWriteRefusal(WriteRefusal::Kind kind, const std::string& name)
{
    WriteRefusal refusal;
    refusal.kind = kind;
    refusal.name = name;
    refusal.underWine = runsUnderWine();
    if (refusal.underWine) {
        refusal.linuxPath = linuxPathOf(name);
        refusal.linuxUser = userName();
        refusal.ownedByUser = ownedByUser(name);
    }
    return refusal;
}

std::string adviceFor(const WriteRefusal& refusal)
{
    using Kind = WriteRefusal::Kind;
    const std::string& name = refusal.name;
    // Clearing the attribute works under Wine too, for the file's owner.
    const bool othersFile = refusal.ownedByUser == false;
    if (refusal.kind == Kind::ReadOnly && (!refusal.underWine || !othersFile))
        return joined({name, " is read-only. Clear \"Read-only\" in its Properties, then save again."});
    if (!refusal.underWine)
        return joined({"Windows does not let this program write ", name,
                       ": where it lies, for instance below Program Files, only an administrator may change "
                       "files. Start Bunkwick with \"Run as administrator\", then save again."});

    // Under Wine, Linux's permissions decide, and Wine has no administrator.
    const std::string user = refusal.linuxUser.value_or("the Linux user Wine runs Bunkwick as");
    const std::string where = refusal.linuxPath ? joined({", which is ", *refusal.linuxPath, " on Linux,"}) : "";
    if (refusal.ownedByUser == true)
        return joined({name, where, " is yours (", user,
                       "), but its permissions do not let you write it. Make it writable for yourself (chmod u+w, "
                       "or its Properties in a file manager), then save again."});
    const std::string remedy = joined({"Have its owner make it writable for ", user,
                                       othersFile ? " (chmod)" : " (chmod u+w)", ", or root give it to ", user,
                                       " (chown), then save again."});
    if (othersFile)
        return joined({name, where, " belongs to another Linux user, and its permissions do not let ", user,
                       " write it. ", remedy});
    return joined({"The permissions of ", name, where, " do not let ", user, " write it. ", remedy});
}

} // namespace platform
