#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

// Another process that keeps a file open, or only mapped, until released:
// the way a running game holds its library. Mapped is read-only, as Wine
// maps a library whose sections do not lie on page boundaries in the file;
// MappedExecutable as a library's code is mapped. It runs as this test does, or as
// the ordinary user, the one a game that the user starts runs as.
class FileHolder {
public:
    enum class Hold { Reading, Writing, Mapped, MappedExecutable };
    enum class As { TestUser, OrdinaryUser };

    FileHolder(const std::string& path, Hold how, As who = As::TestUser);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    // True once the other process has the file.
    bool holding() const { return m_holding; }
    pid_t pid() const { return m_pid; }
    // Has the other process let go of the file and end.
    void release();

private:
    std::unique_ptr<ChildProcess> m_child;
    int m_releaseWrite = -1;
    bool m_holding = false;
    pid_t m_pid = -1;
};
