/*
 * Gives tests real files to work on, written into a folder that belongs to this process, and reads
 * test data back whole. An executable with a version script is compiled, wrapped in an ELF image
 * and then written like any other scratch file. Failures throw, so a test does not go on with a
 * missing file.
 */
#include "ScratchFiles.h"

#include "ElfImage.h"
#include "VersionScript.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace {

// The folder of this test program's scratch files, made when first asked for
// and removed with everything in it when the program ends.
class ScratchFolder {
public:
    // The process id keeps test programs that run at the same time out of each other's folders.
    ScratchFolder()
        : m_path(std::filesystem::path(testing::TempDir()) / ("bunkwick-tests-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

std::string writeScratchFile(const std::string& name, const std::string& bytes)
{
    static const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    const std::string path = (folder / name).string();
    // Truncates, so a name used again replaces the earlier file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write the scratch file " + path);
    return path;
}

std::string executableWithVersionScript(const std::string& name, const std::string& script)
{
    const rules::CompiledVersionScript compiled = rules::compileVersionScript(script);
    if (!compiled.error.empty())
        throw std::invalid_argument("the made-up version script is wrong: " + compiled.error);
    // The version section comes second, so a reader has to look past .text to find it.
    return writeScratchFile(name, elfImage({{".text", std::string(16, '\x90')},
                                            {BUNKWICK_VERSION_SECTION, compiled.resource}}));
}

std::string readTestFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the test file " + path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
