#pragma once

#include <string>

// An overlayfs mounted on a folder for as long as the object lives, as
// live systems and containers have their files: what lies in the folder
// beside it named ".lower" (made when missing) shows through, and what is
// written goes to ".upper". Mounting needs root.
class OverlayMount {
public:
    explicit OverlayMount(std::string where);
    ~OverlayMount();
    OverlayMount(const OverlayMount&) = delete;
    OverlayMount& operator=(const OverlayMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Why the mount failed, for the test's reason to skip.
    const std::string& failure() const { return m_failure; }

private:
    std::string m_where;
    bool m_mounted = false;
    std::string m_failure;
};
