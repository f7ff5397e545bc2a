#pragma once

#include "FileDescriptor.h"
#include "SystemCalls.h"

#include <string>

namespace platform {

// A new, empty file beside the one it is to replace, readable and writable
// by its owner only until it is finished. It is removed again unless it was
// renamed into place. Its name is hidden and says whose it is, so that one
// left behind by a process that was killed is never taken for the file it
// was meant to replace.
class TemporaryFile {
public:
    TemporaryFile(SystemCalls& system, int folder, const std::string& besideName);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    int fd() const { return m_file.get(); }
    int error() const { return m_error; }

    // Puts the file in place of `name`; from then on it is no longer removed.
    // False, with error() set, when the rename is refused.
    bool renameOver(const std::string& name);

    static constexpr const char* namePart = ".bunkwick-";

private:
    static std::string uniqueName(const std::string& besideName);

    SystemCalls& m_system;
    int m_folder;
    std::string m_name;
    FileDescriptor m_file{-1};
    int m_error = 0;
    bool m_placed = false;
};

} // namespace platform
