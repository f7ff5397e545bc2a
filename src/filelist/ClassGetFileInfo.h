#pragma once

#include "DirectoryWalk.h"
#include "FileSearch.h"

#include <cstddef>
#include <string>
#include <vector>

// The ordinary files of one folder that match a filter, and whether one of
// a given exact name is among them.
class TGetFileInfo {
public:
    using FileRecord = rules::FindRecord;

    // Starts on the current folder with the filter "*.*"; does not scan.
    explicit TGetFileInfo(rules::DirectoryWalk walk = platform::walkDirectory,
                          rules::EntryDetails details = platform::readEntryDetails);

    // Makes the folder current and lists it anew.
    void SetFolder(const std::string& folder);

    // Takes effect at the next SetFolder. The form is "description|pattern;pattern".
    void SetFilter(const std::string& filter);

    void ClearFiles();

    // Index of the first entry whose name is exactly this (case counts), or
    // -1. Needs the names only, so asks the system for nothing more.
    int IndexOfFile(const std::string& name) const;

    // Appends the matching ordinary files of the folder to the list, each
    // with its details. A folder that cannot be entered adds nothing; nothing
    // here reports a failure.
    void ScanFolder(const std::string& folder, std::vector<FileRecord>& list) const;

    const std::string& Folder() const { return m_folder; }
    const std::string& Filter() const { return m_filter; }
    // The list with every entry's size, time and attributes, which are asked
    // of the system the first time the list is asked for.
    const std::vector<FileRecord>& Files() const;

private:
    // Where the entries of one pattern were found, from the first index of
    // them in the list on: the current folder then, as it may change before
    // their details are asked for, and the folder the pattern names in it.
    struct FoundIn {
        std::size_t first;
        std::string current;
        std::string searched;
    };

    void scanInto(const std::string& folder, std::vector<FileRecord>& list, std::vector<FoundIn>& foundIn) const;
    void fillDetails(std::vector<FileRecord>& list, const std::vector<FoundIn>& foundIn) const;

    std::string m_folder;
    std::string m_filter = "*.*";
    mutable std::vector<FileRecord> m_files;
    mutable std::vector<FoundIn> m_foundIn;
    rules::DirectoryWalk m_walk;
    rules::EntryDetails m_details;
};
