/*
 * Looks for drive_c in the prefix itself, then in its pfx; the first one there decides, even when
 * saveFolderPath finds nothing for it.
 */
#include "PrefixSaveFolder.h"

namespace gamesearch {

std::optional<std::string> prefixSaveFolder(const std::string& prefix, const std::string& name,
                                            const SearchSystem& system)
{
    const std::string separator(1, system.separator);
    for (const std::string& driveC : {prefix + separator + "drive_c", prefix + separator + "pfx" + separator + "drive_c"})
        if (system.folderIdentity(driveC))
            return system.saveFolderPath(driveC, name);
    return std::nullopt;
}

} // namespace gamesearch
