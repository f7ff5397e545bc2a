#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test is done.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    // The full path of a name relative to the folder.
    std::string at(std::string_view name) const;

    void makeFolder(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes, mode_t mode = 0644) const;
    std::string read(std::string_view name) const;
    // The names in the folder (or in a folder below it), sorted.
    std::vector<std::string> entries(std::string_view folder = {}) const;

private:
    std::string m_path;
};
