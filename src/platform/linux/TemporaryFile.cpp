#include "TemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string_view>

namespace platform {

TemporaryFile::TemporaryFile(SystemCalls& system, int folder, const std::string& besideName)
    : m_system(system), m_folder(folder)
{
    // Another copy of the program may be saving at the same time; a name it
    // took first is passed over, a real failure ends the tries at once.
    constexpr int tries = 100;
    for (int attempt = 0; attempt < tries; ++attempt) {
        m_name = uniqueName(besideName);
        const int fd = m_system.openAt(m_folder, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_file.reset(fd);
            return;
        }
        m_error = errno;
        if (m_error != EEXIST)
            return;
    }
}

TemporaryFile::~TemporaryFile()
{
    if (m_file.isOpen() && !m_placed)
        m_system.unlinkAt(m_folder, m_name.c_str());
}

bool TemporaryFile::renameOver(const std::string& name)
{
    if (m_system.renameAt(m_folder, m_name.c_str(), name.c_str()) != 0) {
        m_error = errno;
        return false;
    }
    m_placed = true;
    return true;
}

std::string TemporaryFile::uniqueName(const std::string& besideName)
{
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int randomLetters = 6;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string name = "." + besideName + namePart;
    for (int i = 0; i < randomLetters; ++i)
        name += letters[pick(random)];
    return name;
}

} // namespace platform
