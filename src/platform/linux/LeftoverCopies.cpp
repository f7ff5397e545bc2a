/*
 * Resolves a file to its real folder, gathers the entries there whose names fit the copy pattern,
 * and unlinks those that are regular files in sole use. The names are collected before anything is
 * removed, and each is opened and unlinked relative to the same folder descriptor, so both steps
 * act in one folder even if its path changes meanwhile. A failure ends the work or skips the entry
 * without a report.
 */
#include "LeftoverCopies.h"

#include "FileDescriptor.h"
#include "SoleUse.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

struct Location {
    std::string folder;
    std::string name;
};

// Where the file itself lies: the copies were made beside it, not beside a
// symbolic link to it.
bool locate(const std::string& name, Location& location)
{
    // realpath allocates its result with malloc, hence free as the deleter; it returns null when
    // the file does not exist.
    const std::unique_ptr<char, decltype(&::free)> path(::realpath(name.c_str(), nullptr), &::free);
    if (!path)
        return false;
    const std::string full(path.get());
    const std::size_t slash = full.rfind('/');
    // For "/a" the slash is at 0 and the text before it is empty, so the root is named outright.
    location = {slash == 0 ? std::string("/") : full.substr(0, slash), full.substr(slash + 1)};
    return true;
}

std::vector<std::string> leftoversIn(int folder, const std::string& fileName)
{
    std::vector<std::string> found;
    // The listing gets a descriptor of its own, which closing it closes.
    const int listed = ::dup(folder);
    if (listed < 0)
        return found;
    const auto closeFolder = [](DIR* d) { ::closedir(d); };
    const std::unique_ptr<DIR, decltype(closeFolder)> dir(::fdopendir(listed), closeFolder);
    // fdopendir takes over the descriptor only when it succeeds, so after a failure it is closed
    // by hand.
    if (!dir) {
        ::close(listed);
        return found;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (isLeftoverCopy(entry->d_name, fileName))
            found.emplace_back(entry->d_name);
    }
    return found;
}

} // namespace

bool isLeftoverCopy(const std::string& entry, const std::string& fileName)
{
    const std::string start = "." + fileName + ".bunkwick-";
    constexpr std::size_t randomLetters = 6;
    // For "lib" the start has 14 characters, so only names of 20 can match; the length check also
    // keeps the iterator below in range.
    return entry.size() == start.size() + randomLetters && entry.compare(0, start.size(), start) == 0
           && std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(start.size()), entry.end(),
                          [](unsigned char c) { return std::isalnum(c) != 0; });
}

void removeLeftoverCopies(SystemCalls& system, ProcessTable& processes, const std::string& name)
{
    Location location;
    if (!locate(name, location))
        return;
    const FileDescriptor folder(
        system.openAt(AT_FDCWD, location.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!folder.isOpen())
        return;
    for (const std::string& copy : leftoversIn(folder.get(), location.name)) {
        // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO from blocking
        // the call before its type is known.
        const FileDescriptor file(
            system.openAt(folder.get(), copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        struct stat info {};
        if (!file.isOpen() || system.statAt(file.get(), "", &info, AT_EMPTY_PATH) != 0 || !S_ISREG(info.st_mode))
            continue;
        // A copy is open from its making to its rename, so one that another
        // program is writing is always held.
        const SoleUse use(system, processes, file.get(), {info.st_dev, info.st_ino});
        // An Unknown answer leaves the copy in place, just as InUse does.
        if (use.state() == SoleUse::State::Alone)
            system.unlinkAt(folder.get(), copy.c_str());
    }
}

} // namespace platform
