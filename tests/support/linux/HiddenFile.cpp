/*
 * Changes nothing on disk: it only checks that the name already hides the file.
 */
#include "HiddenFile.h"

#include <filesystem>
#include <stdexcept>

void hideFile(const std::string& path)
{
    if (std::filesystem::path(path).filename().string().front() != '.')
        throw std::invalid_argument(path + ": Linux hides only a name that starts with a dot");
}
