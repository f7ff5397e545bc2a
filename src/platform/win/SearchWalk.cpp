#include "SearchWalk.h"

#include "FileHandle.h"
#include "LongPath.h"
#include "Utf16.h"

#include <cstring>
#include <string_view>
#include <vector>
#include <windows.h>
#include <winioctl.h>

namespace platform {
namespace {

// The path a link's reparse data names, in a form the drive judgement
// reads: a drive's letter for a folder on a drive, \\server\... for a
// share, and the long form for a volume without a letter, which is judged
// no drive to enter. Nothing for other kinds of reparse point.
std::optional<std::string> reparseTarget(const unsigned char* data, std::size_t size)
{
    const auto field = [&](std::size_t offset) {
        std::uint16_t value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        return std::size_t{value};
    };
    constexpr std::size_t header = 8;
    if (size < header + 8)
        return std::nullopt;
    ULONG tag = 0;
    std::memcpy(&tag, data, sizeof tag);
    // A symbolic link has its flags before the names; a junction has none.
    std::size_t names = header + 8;
    if (tag == IO_REPARSE_TAG_SYMLINK)
        names += 4;
    else if (tag != IO_REPARSE_TAG_MOUNT_POINT)
        return std::nullopt;
    const std::size_t offset = field(header);
    const std::size_t length = field(header + 2);
    if (names > size || offset + length > size - names || length % 2 != 0)
        return std::nullopt;
    std::wstring target(length / 2, L'\0');
    std::memcpy(target.data(), data + names + offset, length);
    const std::wstring_view nt = L"\\??\\";
    if (!target.starts_with(nt))
        return utf8From(target);
    target.erase(0, nt.size());
    if (target.size() >= 2 && target[1] == L':')
        return utf8From(target);
    if (target.starts_with(L"UNC\\"))
        return utf8From(L"\\\\" + target.substr(4));
    return utf8From(L"\\\\?\\" + target);
}

} // namespace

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

std::optional<std::string> searchLinkTarget(const std::string& path)
{
    // The link itself lies on a drive that is judged first; opened as the
    // reparse point, it is read without touching what it leads to.
    if (!searchableDrives()(path, DriveUse::StoreLibrary))
        return std::nullopt;
    const FileHandle link(::CreateFileW(widePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    if (!link.isOpen()
        || !::DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                              static_cast<DWORD>(data.size()), &size, nullptr))
        return std::nullopt;
    return reparseTarget(data.data(), size);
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
