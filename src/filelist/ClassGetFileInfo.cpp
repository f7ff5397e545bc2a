/*
 * Lists a folder's files in two steps: a scan that collects records pattern by pattern, and a
 * later pass that fills in the details of those still without them. Beside its records a scan
 * leaves ranges saying which folder the entries from an index on came from, and the later pass
 * needs them to ask about the right folder. SetFolder stops after the first step and Files does
 * the second; ScanFolder runs both at once on lists of its own. Scanning changes the current
 * folder and does not set it back.
 */
#include "ClassGetFileInfo.h"

#include "CurrentFolder.h"
#include "FileFilter.h"

#include <algorithm>
#include <iterator>

namespace {

// The set of kinds asked for is {normal}, which contributes no bit.
constexpr std::uint32_t normalFilesOnly = 0;

// The folder a pattern named, seen from the folder that was current when it
// was searched; one that starts at a root or a drive stands alone.
std::string folderFrom(const std::string& current, const std::string& searched)
{
    const bool standsAlone =
        searched.front() == '/' || searched.front() == '\\' || (searched.size() > 1 && searched[1] == ':');
    // With /games current, a searched folder "maps" gives /games/maps, while /maps or C:\maps
    // comes back unchanged.
    return standsAlone ? searched : current + '/' + searched;
}

} // namespace

TGetFileInfo::TGetFileInfo(rules::DirectoryWalk walk, rules::EntryDetails details)
    : m_folder(platform::currentFolder())
    , m_walk(std::move(walk))
    , m_details(std::move(details))
{
}

void TGetFileInfo::SetFolder(const std::string& folder)
{
    // Emptied before the scan, so a folder that cannot be entered leaves an empty list and not the
    // last folder's files.
    ClearFiles();
    m_folder = folder;
    scanInto(m_folder, m_files, m_foundIn);
}

void TGetFileInfo::SetFilter(const std::string& filter)
{
    m_filter = filter;
}

void TGetFileInfo::ClearFiles()
{
    m_files.clear();
    m_foundIn.clear();
}

const std::vector<TGetFileInfo::FileRecord>& TGetFileInfo::Files() const
{
    fillDetails(m_files, m_foundIn);
    // The ranges are spent once the details are in; with none left, a further call goes through no
    // entry again.
    m_foundIn.clear();
    return m_files;
}

int TGetFileInfo::IndexOfFile(const std::string& name) const
{
    const auto found = std::find_if(m_files.begin(), m_files.end(),
                                    [&](const FileRecord& entry) { return entry.name == name; });
    return found == m_files.end() ? -1 : static_cast<int>(found - m_files.begin());
}

void TGetFileInfo::ScanFolder(const std::string& folder, std::vector<FileRecord>& list) const
{
    // Ranges hold indexes into the list they were scanned into, and the caller's list may already
    // have entries, so the scan gets a fresh one.
    std::vector<FileRecord> found;
    std::vector<FoundIn> foundIn;
    scanInto(folder, found, foundIn);
    fillDetails(found, foundIn);
    list.insert(list.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

void TGetFileInfo::scanInto(const std::string& folder, std::vector<FileRecord>& list,
                            std::vector<FoundIn>& foundIn) const
{
    if (!platform::setCurrentFolder(folder))
        return;
    const std::string here = platform::currentFolder();
    for (const std::string& pattern : rules::filterPatterns(m_filter)) {
        // Noted before the pattern's files join the list, so that its size is the index the first
        // of them will get.
        foundIn.push_back({list.size(), here, rules::splitPattern(pattern).folder});
        std::vector<FileRecord> found = rules::findFiles(pattern, normalFilesOnly, m_walk);
        // One pattern, as the program uses, hands its list over whole.
        if (list.empty())
            list = std::move(found);
        else
            list.insert(list.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
}

void TGetFileInfo::fillDetails(std::vector<FileRecord>& list, const std::vector<FoundIn>& foundIn) const
{
    for (std::size_t range = 0; range < foundIn.size(); ++range) {
        const FoundIn& from = foundIn[range];
        // A range ends where the next begins, the last at the list's end: starts 0 and 3 in a list
        // of 5 cover 0 to 2 and 3 to 4.
        const std::size_t end = range + 1 < foundIn.size() ? foundIn[range + 1].first : list.size();
        std::string folder;
        for (std::size_t i = from.first; i < end; ++i) {
            if (list[i].detailed)
                continue;
            if (folder.empty())
                folder = folderFrom(from.current, from.searched);
            m_details(folder, list[i]);
        }
    }
}
