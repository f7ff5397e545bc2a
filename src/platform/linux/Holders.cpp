#include "Holders.h"

#include <algorithm>
#include <charconv>
#include <sys/sysmacros.h>

namespace platform {
namespace {

// The next field of a line whose fields are separated by spaces.
std::string_view nextField(std::string_view& line)
{
    const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

template <typename Number>
bool parse(std::string_view text, Number& number, int base)
{
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && stop == text.data() + text.size() && !text.empty();
}

bool mapsFileIn(const std::string& map, const FileIdentity& file)
{
    std::string_view rest = map;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (mapsFile(rest.substr(0, end), file))
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

} // namespace

bool mapsFile(std::string_view line, const FileIdentity& file)
{
    // address, permissions, offset, device, inode, path
    for (int skipped = 0; skipped < 3; ++skipped)
        nextField(line);
    const std::string_view device = nextField(line);
    const std::string_view inode = nextField(line);
    const std::size_t colon = device.find(':');
    unsigned int major = 0;
    unsigned int minor = 0;
    ino_t number = 0;
    if (colon == std::string_view::npos || !parse(device.substr(0, colon), major, 16)
        || !parse(device.substr(colon + 1), minor, 16) || !parse(inode, number, 10))
        return false;
    // Inode 0 marks memory that no file is behind.
    return number != 0 && number == file.inode && major == ::major(file.device) && minor == ::minor(file.device);
}

std::vector<Holder> holdersOf(ProcessTable& table, const FileIdentity& file, pid_t self, int ownFd)
{
    std::vector<Holder> holders;
    for (const pid_t process : table.processes()) {
        const std::vector<OpenDescriptor> open = table.descriptors(process);
        const bool hasOpen = std::any_of(open.begin(), open.end(), [&](const OpenDescriptor& d) {
            return d.file.device == file.device && d.file.inode == file.inode && !(process == self && d.fd == ownFd);
        });
        if (!hasOpen && !mapsFileIn(table.mappings(process), file))
            continue;
        std::string program = table.name(process);
        while (!program.empty() && program.back() == '\n')
            program.pop_back();
        holders.push_back({process, std::move(program)});
    }
    return holders;
}

std::vector<pid_t> mappersOf(ProcessTable& table, const FileIdentity& file, pid_t self)
{
    std::vector<pid_t> mappers;
    for (const pid_t process : table.processes()) {
        if (process != self && mapsFileIn(table.mappings(process), file))
            mappers.push_back(process);
    }
    return mappers;
}

std::string inUseDetail(const std::vector<Holder>& holders)
{
    std::string detail = "The file is in use by another program";
    for (std::size_t i = 0; i < holders.size(); ++i) {
        detail += i == 0 ? ": " : ", ";
        detail += (holders[i].program.empty() ? std::string("a program") : holders[i].program) + " (process "
                  + std::to_string(holders[i].process) + ")";
    }
    return detail + ".";
}

} // namespace platform
