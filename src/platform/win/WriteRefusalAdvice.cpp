/*
 * Gathers facts about a file the program could not write and turns them into advice.
 * examineWriteRefusal questions the system and stores the answers; adviceFor works from those
 * alone, choosing one of two texts or passing the facts to rules::writePermissionAdvice. A
 * question that gets no answer leaves its optional empty and does not stop the others.
 */
#include "WriteRefusalAdvice.h"

#include "Placed.h"
#include "SystemFunction.h"
#include "Utf16.h"
#include "WineHost.h"
#include "WritePermissionAdvice.h"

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
    // Goes in as the buffer's capacity and comes back as the count written. A name too long for
    // the buffer fails the call and gives nothing.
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
    // With one call missing the answer is unknown, not false: false would make adviceFor treat the
    // file as another user's.
    if (!fileSecurity || !ownerOf || !openToken || !tokenInformation || !equalSid)
        return std::nullopt;

    const std::wstring wide = wideFromUtf8(name);
    DWORD needed = 0;
    // This call is expected to fail; it is made for the size it reports. A size still at 0 means
    // the file's security could not be read at all, for instance because there is no such file.
    fileSecurity(wide.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (needed == 0)
        return std::nullopt;
    std::vector<char> descriptor(needed);
    // Will point into descriptor, not to a copy, so descriptor must live until the comparison at
    // the end.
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
    // Only a buffer that was too small is worth a second try: for 300 bytes needed, userSize is
    // 300, the buffer grows to that and the call is repeated once. Other failures leave known
    // false.
    if (!known && userSize > user.size()) {
        user.resize(userSize);
        known = tokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &userSize);
    }
    ::CloseHandle(token);
    // Checked after the token is closed, so that the handle is released on failure too. The
    // comparison below needs only the two buffers.
    if (!known)
        return std::nullopt;
    return equalSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) != 0;
}

} // namespace

WriteRefusal examineWriteRefusal(WriteRefusal::Kind kind, const std::string& name)
{
    WriteRefusal refusal;
    refusal.kind = kind;
    refusal.name = name;
    refusal.underWine = runsUnderWine();
    if (refusal.underWine) {
        // Asked under Wine alone. On Windows the three stay empty, and the texts adviceFor gives
        // there do not depend on them.
        refusal.linuxPath = linuxPathOf(name);
        refusal.linuxUser = userName();
        refusal.ownedByUser = ownedByUser(name);
    }
    return refusal;
}

std::string adviceFor(const rules::Words& words, const WriteRefusal& refusal)
{
    using Kind = WriteRefusal::Kind;
    const std::string& name = refusal.name;
    // Clearing the attribute works under Wine too, for the file's owner.
    const bool othersFile = refusal.ownedByUser == false;
    // An empty ownedByUser does not equal false, so an unknown owner is treated like the user.
    // Under Wine a read-only file thus gets this text when ownedByUser is true or empty; when it
    // is false, the permission advice at the end answers instead.
    if (refusal.kind == Kind::ReadOnly && (!refusal.underWine || !othersFile))
        return rules::placed(words.text("%1$s is read-only. Clear \"Read-only\" in its Properties, then save again."),
                             {name});
    if (!refusal.underWine)
        return rules::placed(words.text("Windows does not let this program write %1$s: where it lies, for instance "
                                        "below Program Files, only an administrator may change files. Start "
                                        "Bunkwick with \"Run as administrator\", then save again."),
                             {name});

    // Under Wine, Linux's permissions decide, and Wine has no administrator;
    // it tells whether the file is the user's, but not whose else it is.
    rules::WritePermissionFacts facts;
    facts.name = name;
    facts.path = refusal.linuxPath;
    facts.user = refusal.linuxUser;
    facts.ownedByUser = refusal.ownedByUser;
    facts.underWine = true;
    return rules::writePermissionAdvice(words, facts);
}

} // namespace platform
