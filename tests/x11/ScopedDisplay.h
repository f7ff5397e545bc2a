/*
 * Records DISPLAY, changes it for the whole process, and puts the recorded state back on
 * destruction, where an empty optional stands for unset.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Points DISPLAY elsewhere, or nowhere, for as long as the object lives.
class ScopedDisplay {
public:
    explicit ScopedDisplay(const std::optional<std::string>& display)
    {
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("DISPLAY"))
            m_old = old;
        set(display);
    }
    ~ScopedDisplay() { set(m_old); }
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

private:
    static void set(const std::optional<std::string>& display)
    {
        if (display)
            setenv("DISPLAY", display->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    std::optional<std::string> m_old;
};
