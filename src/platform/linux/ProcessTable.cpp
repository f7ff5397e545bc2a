#include "ProcessTable.h"

#include "FileDescriptor.h"
#include "Holders.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Read straight into the text, in large pieces: the kernel writes a memory
// map afresh for each read, as much of it as the piece holds.
std::string readText(const std::string& path)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    if (!file.isOpen())
        return text;
    constexpr std::size_t piece = 64 * 1024;
    std::size_t length = 0;
    for (;;) {
        if (text.size() < length + piece)
            text.resize(length + piece);
        const ssize_t got = ::read(file.get(), text.data() + length, piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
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

// The links in /proc/PID/map_files lead to each mapped file itself, but
// following them takes CAP_CHECKPOINT_RESTORE or CAP_SYS_ADMIN, even into the
// user's own processes; the name the maps give the file serves every user.
std::optional<MappedName> ProcessTable::mappedName(int fd)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* const mapped = ::mmap(nullptr, page, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED)
        return std::nullopt;
    const std::string map = readText("/proc/self/maps");
    ::munmap(mapped, page);
    // The mapping's line begins with its address, in hexadecimal.
    char start[2 * sizeof(std::uintptr_t) + 2];
    std::snprintf(start, sizeof start, "%" PRIxPTR "-", reinterpret_cast<std::uintptr_t>(mapped));
    const std::string_view text = map;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.substr(0, std::char_traits<char>::length(start)) == start) {
            const std::optional<MapLine> parsed = parseMapLine(line);
            if (!parsed)
                return std::nullopt;
            return MappedName{parsed->file, std::string(parsed->path)};
        }
        at = end + 1;
    }
    return std::nullopt;
}

std::optional<FileIdentity> ProcessTable::fileAt(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

} // namespace platform
