#include "PathOnDisk.h"

#include "LongPath.h"

#include <windows.h>

namespace platform {

// A drive's own current folder ("C:") ends a folder's part as well.
const std::string_view PathSeparators = "\\/:";

rules::PathKind pathKind(const std::string& path)
{
    if (path.empty())
        return rules::PathKind::Missing;
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return rules::PathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? rules::PathKind::Folder : rules::PathKind::File;
}

} // namespace platform
