#include "ProcessTable.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace platform {
namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

Folder openFolder(const std::string& path)
{
    return Folder(::opendir(path.c_str()));
}

std::string processFolder(pid_t process)
{
    return "/proc/" + std::to_string(process);
}

std::string readText(const std::string& path)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    if (!file.isOpen())
        return text;
    char piece[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(piece, static_cast<std::size_t>(got));
    }
}

template <typename Number>
bool parseNumber(const char* text, Number& number)
{
    const char* const end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end;
}

} // namespace

std::vector<pid_t> ProcessTable::processes()
{
    std::vector<pid_t> found;
    const Folder proc = openFolder("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = ::readdir(proc.get())) {
        pid_t process = 0;
        if (parseNumber(entry->d_name, process))
            found.push_back(process);
    }
    return found;
}

std::vector<OpenDescriptor> ProcessTable::descriptors(pid_t process)
{
    std::vector<OpenDescriptor> found;
    const Folder fds = openFolder(processFolder(process) + "/fd");
    if (!fds)
        return found;
    while (const dirent* entry = ::readdir(fds.get())) {
        OpenDescriptor descriptor;
        struct stat info {};
        // Each entry leads to the open file itself, whatever its name now.
        if (!parseNumber(entry->d_name, descriptor.fd) || ::fstatat(::dirfd(fds.get()), entry->d_name, &info, 0) != 0)
            continue;
        descriptor.file = {info.st_dev, info.st_ino};
        found.push_back(descriptor);
    }
    return found;
}

std::string ProcessTable::mappings(pid_t process)
{
    return readText(processFolder(process) + "/maps");
}

std::string ProcessTable::name(pid_t process)
{
    return readText(processFolder(process) + "/comm");
}

} // namespace platform
