/*
 * Gives a test a folder with a random name and file helpers that take names relative to it, all
 * resolved through at(). The constructor claims the folder by creating it, and the destructor
 * makes its entries writable and removes the tree. Making, writing and reading throw on failure.
 */
#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TemporaryFolder::TemporaryFolder()
{
    // A name nobody has taken; making the folder is what claims it.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("bunkwick-test-" + std::to_string(random()));
        // create_directory answers false when the folder already exists, which leads to another
        // number; other errors, such as a missing parent, throw at once.
        if (std::filesystem::create_directory(folder)) {
            m_path = folder.string();
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // Tests may leave read-only entries behind; give write access back first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::at(std::string_view name) const
{
    // The empty name stands for the folder itself, which is what entries() lists by default.
    return name.empty() ? m_path : m_path + "/" + std::string(name);
}

void TemporaryFolder::makeFolder(std::string_view name) const
{
    std::filesystem::create_directories(at(name));
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes, mode_t mode) const
{
    std::ofstream out(at(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so that a late failure shows in the check of the
    // stream below.
    out.close();
    std::error_code error;
    // The mode is set only after the bytes are written: a read-only one such as 0444 could
    // otherwise keep the file from being opened for writing.
    std::filesystem::permissions(at(name), static_cast<std::filesystem::perms>(mode), error);
    if (!out || error)
        throw std::runtime_error("could not write " + at(name));
}

std::string TemporaryFolder::read(std::string_view name) const
{
    std::ifstream in(at(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("could not read " + at(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TemporaryFolder::entries(std::string_view folder) const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(at(folder)))
        names.push_back(entry.path().filename().string());
    // The order in which a directory is listed is unspecified; sorting lets tests compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}
