/*
 * Makes altered copies of an image and reads a file's permission bits, giving 0 when stat() fails.
 */
#include "LibraryFolderTest.h"

#include <sys/stat.h>

std::string withBytesAt(std::string image, std::size_t at, std::string_view bytes)
{
    return image.replace(at, bytes.size(), bytes);
}

mode_t LibraryFolderTest::modeOf(std::string_view name) const
{
    struct stat info {};
    if (::stat(folder.at(name).c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}
