#pragma once

#include <string>

// A small tmpfs mounted on a folder for as long as the object lives, to give
// a test a full disk or a read-only file system. Mounting needs root.
class TmpfsMount {
public:
    TmpfsMount(std::string where, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Why the mount failed, for the test's reason to skip.
    const std::string& failure() const { return m_failure; }

    bool remountReadOnly();

private:
    std::string m_where;
    bool m_mounted = false;
    std::string m_failure;
};
