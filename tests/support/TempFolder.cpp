/*
 * Keeps a folder of its own for one test: the constructor makes it, the other methods work on
 * names relative to it, and the destructor deletes it. Failures while making, writing or reading
 * throw, so a test stops there instead of going on with missing data.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder()
{
    // mkdtemp puts the name it chose over the six X in place, so the pattern must be a writable
    // string and holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "bunkwick-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Tests may leave read-only entries; give write access back first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::pathOf(std::string_view name) const
{
    return m_path + "/" + std::string(name);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const
{
    std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
    // A file that could not be opened also ends up in the check below, since writing to a failed
    // stream leaves it failed.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + pathOf(name));
}

std::string TempFolder::read(std::string_view name) const
{
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + pathOf(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFolder::makeFolder(std::string_view name) const
{
    // Missing parent folders are made too, and a folder that is already there is no error.
    std::filesystem::create_directories(pathOf(name));
}
