#include "SearchWalk.h"

#include "FileHandle.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {

bool listSearchFolder(const std::string& folder, const std::function<void(const SearchEntry&)>& visit)
{
    const std::wstring pattern =
        wideFromUtf8(folder) + (!folder.empty() && (folder.back() == '\\' || folder.back() == '/') ? L"*" : L"\\*");
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        // A junction or a symbolic link is a reparse point; its kind is the
        // one Windows gives it.
        visit({utf8From(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
               (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return true;
}

std::optional<std::string> searchLinkTarget(const std::string&)
{
    // A junction's or a link's target is not read here: its drive is judged
    // by the path the link lies on.
    return std::nullopt;
}

std::optional<FolderIdentity> folderIdentity(const std::string& folder)
{
    const FileHandle handle(::CreateFileW(wideFromUtf8(folder).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.isOpen() || !::GetFileInformationByHandle(handle.get(), &information)
        || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

bool searchableDrive(const std::string& folder)
{
    // A path to another machine is refused before anything touches it.
    if (folder.size() >= 2 && (folder[0] == '\\' || folder[0] == '/') && (folder[1] == '\\' || folder[1] == '/'))
        return false;
    // The volume the folder lies on, also when mounted in a folder.
    wchar_t volume[MAX_PATH + 1];
    if (!::GetVolumePathNameW(wideFromUtf8(folder).c_str(), volume, MAX_PATH + 1))
        return false;
    const UINT type = ::GetDriveTypeW(volume);
    return type == DRIVE_FIXED || type == DRIVE_RAMDISK;
}

} // namespace platform
