#include "DirectoryWalk.h"

#include "FileTime.h"
#include "LongPath.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {
namespace {

// The search gives everything at once, so every record comes detailed.
rules::FindRecord recordOf(const WIN32_FIND_DATAW& found)
{
    rules::FindRecord record;
    record.name = utf8From(found.cFileName);
    record.size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    record.writeTime = secondsSince1970(found.ftLastWriteTime);
    record.attributes = found.dwFileAttributes;
    return record;
}

} // namespace

// A search tells nothing of how many entries it will give: no hint.
bool walkDirectory(const std::string& folder, const rules::EntryVisit& visit, const rules::EntryCountHint&)
{
    std::string pattern = folder;
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/' && pattern.back() != ':')
        pattern += '\\';
    pattern += '*';
    // In UTF-16, so that a folder of any name can be searched and a name
    // outside the ANSI code page comes back as it is.
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(widePath(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        // The root of a drive holds no "." entry and may hold nothing at all.
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    do
        visit(recordOf(found));
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return true;
}

void readEntryDetails(const std::string& folder, rules::FindRecord& entry)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(widePath(folder + '\\' + entry.name).c_str(), GetFileExInfoStandard, &data)) {
        entry.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        entry.writeTime = secondsSince1970(data.ftLastWriteTime);
        entry.attributes = data.dwFileAttributes;
    }
    entry.detailed = true;
}

} // namespace platform
