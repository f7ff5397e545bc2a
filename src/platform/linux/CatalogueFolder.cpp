/*
 * Climbs from the executable's folder towards the root until a folder holds CMakeCache.txt, the
 * nearest one winning.
 */
#include "CatalogueFolder.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string catalogueFolder(const std::string& executable, const std::string& installed)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (executable.empty())
        return installed;
    // The root is its own parent, so without this condition the climb would never end.
    for (fs::path folder = fs::path(executable).parent_path(); folder.has_relative_path();
         folder = folder.parent_path())
        if (fs::is_regular_file(folder / "CMakeCache.txt", ignored))
            return (folder / "locale").string();
    return installed;
}

} // namespace platform
