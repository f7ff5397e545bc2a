#pragma once

#include <chrono>
#include <string>

// A FUSE file system of the test's own, mounted by root on a folder for as
// long as the object lives, whose server answers the kernel's greeting and
// then no call at all: whatever reaches it waits, as on a drive that is
// gone, until the test lets it go. Its type is a local one's, so that a
// search takes it for a drive it may enter.
class StuckFuseMount {
public:
    explicit StuckFuseMount(std::string where);
    ~StuckFuseMount();
    StuckFuseMount(const StuckFuseMount&) = delete;
    StuckFuseMount& operator=(const StuckFuseMount&) = delete;

    bool mounted() const { return m_device >= 0; }
    // Why there is no mount, for the test's reason to skip.
    const std::string& failure() const { return m_failure; }

    // Whether a call has reached the file system, waiting for one until the
    // patience runs out.
    bool callArrived(std::chrono::milliseconds patience);
    // Ends the connection: every call waiting in the file system fails.
    void letGo();

private:
    std::string m_where;
    int m_device = -1;
    std::string m_failure;
};
