#include "SearchWalk.h"

#include "FileHandle.h"
#include "LongPath.h"
#include "Utf16.h"

#include <string_view>
#include <windows.h>

namespace platform {

bool listSearchFolder(const std::string& folder, const std::function<void(const SearchEntry&)>& visit)
{
    const std::wstring pattern =
        widePath(folder + (!folder.empty() && (folder.back() == '\\' || folder.back() == '/') ? "*" : "\\*"));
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
    const FileHandle handle(::CreateFileW(widePath(folder).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.isOpen() || !::GetFileInformationByHandle(handle.get(), &information)
        || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

DriveJudgement searchableDrives()
{
    return [](const std::string& folder, DriveUse use) {
        const auto separator = [](char c) { return c == '\\' || c == '/'; };
        std::string_view path = folder;
        // A path in the system's long form names its drive after the prefix.
        if (path.size() >= 4 && separator(path[0]) && separator(path[1]) && (path[2] == '?' || path[2] == '.')
            && separator(path[3]))
            path.remove_prefix(4);
        // A path to another machine is refused as it is written; a drive is
        // judged by its root, which Windows answers from its own table of
        // drives, without reaching a mapped drive's server. A volume mounted
        // in a folder is a reparse point, which the walk does not enter.
        const bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))
                            && path[1] == ':' && (path.size() == 2 || separator(path[2]));
        if (!letter)
            return false;
        const wchar_t root[] = {static_cast<wchar_t>(path[0]), L':', L'\\', L'\0'};
        const UINT type = ::GetDriveTypeW(root);
        return type == DRIVE_FIXED || type == DRIVE_RAMDISK || (type == DRIVE_REMOVABLE && use == DriveUse::StoreLibrary);
    };
}

} // namespace platform
