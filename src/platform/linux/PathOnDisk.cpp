/*
 * Sorts a path by what stat reports, following links; a dangling link or any failed call counts as
 * Missing.
 */
#include "PathOnDisk.h"

#include <sys/stat.h>

namespace platform {

const std::string_view PathSeparators = "/";

rules::PathKind pathKind(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return rules::PathKind::Missing;
    return S_ISDIR(info.st_mode) ? rules::PathKind::Folder : rules::PathKind::File;
}

} // namespace platform
