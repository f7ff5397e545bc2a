#pragma once

#include "DirectoryWalk.h"
#include "FileSearch.h"

#include <string>
#include <vector>

// The ordinary files of one folder that match a filter, and whether one of
// a given exact name is among them.
class TGetFileInfo {
public:
    using FileRecord = rules::FindRecord;

    // Starts on the current folder with the filter "*.*"; does not scan.
    explicit TGetFileInfo(rules::DirectoryWalk walk = platform::walkDirectory);

    // Makes the folder current and lists it anew.
    void SetFolder(const std::string& folder);

    // Takes effect at the next SetFolder. The form is "description|pattern;pattern".
    void SetFilter(const std::string& filter);

    void ClearFiles();

    // Index of the first entry whose name is exactly this (case counts), or -1.
    int IndexOfFile(const std::string& name) const;

    // Appends the matching ordinary files of the folder to the list. A folder
    // that cannot be entered adds nothing; nothing here reports a failure.
    void ScanFolder(const std::string& folder, std::vector<FileRecord>& list) const;

    const std::string& Folder() const { return m_folder; }
    const std::string& Filter() const { return m_filter; }
    const std::vector<FileRecord>& Files() const { return m_files; }

private:
    std::string m_folder;
    std::string m_filter = "*.*";
    std::vector<FileRecord> m_files;
    rules::DirectoryWalk m_walk;
};
