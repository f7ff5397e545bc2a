/*
 * Hides a file by adding the hidden attribute to those it already has, so that others, such as
 * read-only, are kept.
 */
#include "HiddenFile.h"

#include <windows.h>

#include <filesystem>
#include <stdexcept>

void hideFile(const std::string& path)
{
    const std::filesystem::path file(path);
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !::SetFileAttributesW(file.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN))
        throw std::runtime_error("could not hide " + path);
}
