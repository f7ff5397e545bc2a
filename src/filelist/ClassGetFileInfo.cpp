#include "ClassGetFileInfo.h"

#include "CurrentFolder.h"
#include "FileFilter.h"

#include <algorithm>

namespace {

// The set of kinds asked for is {normal}, which contributes no bit.
constexpr std::uint32_t normalFilesOnly = 0;

} // namespace

TGetFileInfo::TGetFileInfo(rules::DirectoryWalk walk)
    : m_folder(platform::currentFolder())
    , m_walk(std::move(walk))
{
}

void TGetFileInfo::SetFolder(const std::string& folder)
{
    ClearFiles();
    m_folder = folder;
    ScanFolder(m_folder, m_files);
}

void TGetFileInfo::SetFilter(const std::string& filter)
{
    m_filter = filter;
}

void TGetFileInfo::ClearFiles()
{
    m_files.clear();
}

int TGetFileInfo::IndexOfFile(const std::string& name) const
{
    const auto found = std::find_if(m_files.begin(), m_files.end(),
                                    [&](const FileRecord& entry) { return entry.name == name; });
    return found == m_files.end() ? -1 : static_cast<int>(found - m_files.begin());
}

void TGetFileInfo::ScanFolder(const std::string& folder, std::vector<FileRecord>& list) const
{
    if (!platform::setCurrentFolder(folder))
        return;
    for (const std::string& pattern : rules::filterPatterns(m_filter)) {
        for (FileRecord& entry : rules::findFiles(pattern, normalFilesOnly, m_walk))
            list.push_back(std::move(entry));
    }
}
