/*
 * Finds out which processes hold a file, by matching their open descriptors and the lines of their
 * memory maps against its device and inode. The process table supplies the raw data; FileInMaps
 * searches one map at a time and has parseMapLine split only promising lines. Holders and mappers
 * are collected from that, and loadedElsewhere looks at the maps twice to tell a lasting mapping
 * from a passing one. The last function turns the holders into a message for the user.
 */
#include "Holders.h"

#include "Placed.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sys/sysmacros.h>

namespace platform {
namespace {

// The next field of a line whose fields are separated by spaces.
std::string_view nextField(std::string_view& line)
{
    // The field is cut off the front of `line`, so calls in a row walk through it: "  08:01 42"
    // gives "08:01" and leaves " 42". A line that is used up gives an empty field.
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
    // The whole text has to be a number: "12x" is refused, although from_chars reads the 12.
    return error == std::errc() && stop == text.data() + text.size() && !text.empty();
}

bool sameFile(const FileIdentity& one, const FileIdentity& other)
{
    return one.device == other.device && one.inode == other.inode;
}

// The file that `mapped` names, looked for in memory maps. Only the lines
// that hold its inode number are read field by field: a desktop's processes
// have tens of thousands of mappings between them.
class FileInMaps {
public:
    struct Found {
        bool mapped = false;
        bool executable = false;
    };

    // The leading space ties the search to the start of a field: inode 123 is not found in 45123.
    // It is still found in 1234 or in a path, so a hit is only a candidate until names() has
    // compared the parsed fields.
    FileInMaps(ProcessTable& table, const MappedName& mapped)
        : m_table(table), m_mapped(mapped), m_inode(std::string(1, ' ').append(std::to_string(mapped.file.inode)))
    {
    }

    Found in(std::string_view map)
    {
        Found found;
        std::size_t from = 0;
        while (from < map.size()) {
            const void* const hit = ::memmem(map.data() + from, map.size() - from, m_inode.data(), m_inode.size());
            if (!hit)
                break;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - map.data());
            const std::size_t before = map.rfind('\n', at);
            const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
            const std::size_t end = std::min(map.find('\n', at), map.size());
            const std::optional<MapLine> line = parseMapLine(map.substr(start, end - start));
            if (line && names(*line)) {
                found.mapped = true;
                found.executable = found.executable || line->executable;
            }
            // Goes on after the whole line, so a second hit in the same line is not parsed again.
            // After a last line without a newline this passes the end of the map, which ends the
            // loop.
            from = end + 1;
        }
        return found;
    }

private:
    // btrfs shows one device for all its subvolumes, whose inode numbers
    // repeat: a line under another path than this process's own map showed
    // has to lead to the same file, where its path can be followed.
    bool names(const MapLine& line)
    {
        // Inode 0 marks memory that no file is behind.
        if (line.file.inode == 0 || !sameFile(line.file, m_mapped.file))
            return false;
        if (m_mapped.path.empty() || line.path == m_mapped.path)
            return true;
        // Looked up once for all lines and processes; the flag also remembers a lookup that found
        // nothing.
        if (!m_ownPathLooked) {
            m_ownPath = m_table.fileAt(m_mapped.path);
            m_ownPathLooked = true;
        }
        const std::optional<FileIdentity> there = m_table.fileAt(std::string(line.path));
        // When either path cannot be followed, device and inode decide alone and the line counts
        // as a match, so doubt speaks for the file being in use.
        return !m_ownPath || !there || sameFile(*m_ownPath, *there);
    }

    ProcessTable& m_table;
    // Held by reference: the name must outlive this object.
    const MappedName& m_mapped;
    std::string m_inode;
    bool m_ownPathLooked = false;
    std::optional<FileIdentity> m_ownPath;
};

} // namespace

// The range and path returned are views into `line` and hold only as long as its text does.
std::optional<MapLine> parseMapLine(std::string_view line)
{
    // address, permissions, offset, device, inode, path
    MapLine parsed;
    parsed.range = nextField(line);
    const std::string_view permissions = nextField(line);
    nextField(line);
    const std::string_view device = nextField(line);
    const std::string_view inode = nextField(line);
    const std::size_t colon = device.find(':');
    unsigned int major = 0;
    unsigned int minor = 0;
    // Device numbers are hexadecimal and the inode is decimal: "fe:01" is major 254, minor 1.
    if (parsed.range.empty() || permissions.size() < 3 || colon == std::string_view::npos
        || !parse(device.substr(0, colon), major, 16) || !parse(device.substr(colon + 1), minor, 16)
        || !parse(inode, parsed.file.inode, 10))
        return std::nullopt;
    parsed.executable = permissions[2] == 'x';
    parsed.file.device = ::makedev(major, minor);
    // The path is the rest of the line rather than one more field, since it may contain spaces;
    // only the padding before it is skipped.
    parsed.path = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    return parsed;
}

std::vector<Holder> holdersOf(ProcessTable& table, const FileIdentity& file, const MappedName& mapped, pid_t self,
                              int ownFd)
{
    FileInMaps inMaps(table, mapped);
    std::vector<Holder> holders;
    for (const pid_t process : table.processes()) {
        const std::vector<OpenDescriptor> open = table.descriptors(process);
        const bool hasOpen = std::any_of(open.begin(), open.end(), [&](const OpenDescriptor& d) {
            return sameFile(d.file, file) && !(process == self && d.fd == ownFd);
        });
        // The map is fetched and searched only for a process without a matching descriptor. This
        // process is listed too if it has the file mapped or open through another descriptor.
        if (!hasOpen && !inMaps.in(table.mappings(process)).mapped)
            continue;
        std::string program = table.name(process);
        while (!program.empty() && program.back() == '\n')
            program.pop_back();
        holders.push_back({process, std::move(program)});
    }
    return holders;
}

std::vector<Mapper> mappersOf(ProcessTable& table, const MappedName& mapped, pid_t self)
{
    FileInMaps inMaps(table, mapped);
    std::vector<Mapper> mappers;
    for (const pid_t process : table.processes()) {
        if (process == self)
            continue;
        const FileInMaps::Found found = inMaps.in(table.mappings(process));
        if (found.mapped)
            mappers.push_back({process, found.executable});
    }
    return mappers;
}

bool loadedElsewhere(ProcessTable& table, const MappedName& mapped, pid_t self, const std::function<void()>& pause)
{
    const std::vector<Mapper> mappers = mappersOf(table, mapped, self);
    if (mappers.empty())
        return false;
    // Code mapped by any process settles it, without the cost of the pause.
    if (std::any_of(mappers.begin(), mappers.end(), [](const Mapper& m) { return m.executable; }))
        return true;
    pause();
    // Only the processes found before the pause are asked again, so one that maps the file in the
    // meantime does not count. The new search object also follows the file's own path afresh.
    FileInMaps inMaps(table, mapped);
    return std::any_of(mappers.begin(), mappers.end(),
                       [&](const Mapper& m) { return inMaps.in(table.mappings(m.process)).mapped; });
}

std::string inUseDetail(const rules::Words& words, const std::vector<Holder>& holders)
{
    // No holders means that none could be named, not that the file is free.
    if (holders.empty())
        return words.text("The file is in use by another program.");
    std::string named;
    for (const Holder& holder : holders) {
        if (!named.empty())
            named += ", ";
        const std::string process = std::to_string(holder.process);
        named += holder.program.empty()
                     ? rules::placed(words.text("a program (process %1$s)"), {process})
                     : rules::placed(words.text("%1$s (process %2$s)"), {holder.program, process});
    }
    return rules::placed(words.text("The file is in use by another program: %1$s."), {named});
}

} // namespace platform
