#include "LibraryFolderTest.h"

#include "TemporaryFile.h"

#include <sys/stat.h>

std::vector<std::string> LibraryFolderTest::copiesLeft(std::string_view subfolder) const
{
    std::vector<std::string> copies;
    for (const std::string& name : folder.entries(subfolder)) {
        if (name.find(platform::TemporaryFile::namePart) != std::string::npos)
            copies.push_back(name);
    }
    return copies;
}

mode_t LibraryFolderTest::modeOf(std::string_view name) const
{
    struct stat info {};
    if (::stat(folder.at(name).c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}
