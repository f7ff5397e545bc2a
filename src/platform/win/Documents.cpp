#include "Documents.h"

#include "FileHandle.h"
#include "LongPath.h"
#include "SystemFunction.h"
#include "Utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace platform {

std::optional<std::string> userDocuments()
{
    // The shell's libraries are loaded for this only when the folder is
    // asked for.
    using KnownFolderCall = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
    using FreeCall = void(WINAPI*)(LPVOID);
    static const auto knownFolderPath = systemFunction<KnownFolderCall>(L"shell32.dll", "SHGetKnownFolderPath");
    static const auto freeMemory = systemFunction<FreeCall>(L"ole32.dll", "CoTaskMemFree");
    if (!knownFolderPath || !freeMemory)
        return std::nullopt;
    PWSTR documents = nullptr;
    const HRESULT result = knownFolderPath(FOLDERID_Documents, KF_FLAG_DONT_VERIFY, nullptr, &documents);
    std::optional<std::string> path;
    if (SUCCEEDED(result) && documents)
        path = utf8From(documents);
    freeMemory(documents);
    return path;
}

std::optional<std::string> linksFollowed(const std::string& path)
{
    // Opening the folder itself, not what is in it, asks for no more than
    // reading its attributes.
    const FileHandle file(::CreateFileW(widePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen())
        return std::nullopt;
    std::wstring resolved(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file.get(), resolved.data(), static_cast<DWORD>(resolved.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= resolved.size()) {
        resolved.resize(length);
        length = ::GetFinalPathNameByHandleW(file.get(), resolved.data(), static_cast<DWORD>(resolved.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= resolved.size())
        return std::nullopt;
    resolved.resize(length);
    // The answer comes in the \\?\ form; a player reads the ordinary one.
    if (resolved.starts_with(L"\\\\?\\UNC\\"))
        resolved = L"\\" + resolved.substr(7);
    else if (resolved.starts_with(L"\\\\?\\"))
        resolved = resolved.substr(4);
    return utf8From(resolved);
}

} // namespace platform
